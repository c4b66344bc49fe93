// The media command interface: "play <path>" starts a wave file and returns at once.
#pragma once

#include <QString>

/// Understands "play <path>", where the folder "\windows\media\" stands for the game's media
/// folder: the file is looked up case-insensitively in the user's own media folder first,
/// then among the built-in cues. Never blocks, never throws; ignores what it cannot play.
void mciExecute(const char *command);

/// The user's media folder, where a file such as RAVOLO1.WAV replaces a built-in cue.
QString userMediaFolder();

/// Creates the players of the built-in cues ahead of the first cue; costs next to nothing.
void prepareSound();

/// Stops and releases every sound player. Call before the application object goes.
void shutdownSound();
