// The media command interface: "play <path>" starts a wave file and returns at once.
#pragma once

#include <QString>

/// Understands "play <path>", where the folder "\windows\media\" stands for the game's media
/// folder: the file is looked up case-insensitively in the user's own media folder first,
/// then among the built-in cues. Never blocks, never throws; ignores what it cannot play.
/// Each call is a play of its own, so cues may overlap; the first call connects to the sound
/// server, from a thread of the sound layer.
void mciExecute(const char *command);

/// The user's media folder, where a file such as RAVOLO1.WAV replaces a built-in cue.
QString userMediaFolder();

/// The user's media folder as the player reads it: "~" for the home folder when it lies in
/// it, and a closing "/".
QString shownUserMediaFolder();

/// The folder of the built-in cues: share/ravolo/sounds beside the executable's folder or one
/// or two folders above it (the installed game, and programs of the build tree); empty when
/// there is none. Never the user's media folder, whatever the prefix the game is installed in.
QString builtInMediaFolder();

/// Drops the cues not yet started, closes the connection to the sound server and ends the
/// sound layer's thread; later commands are ignored. Call before the application object goes.
void shutdownSound();
