// The mark on the core's English texts that the front end's translation tools look for.
#pragma once

/// Marks an English source text for the front end's translation tools; in the code it is
/// the text itself.
#define GAME_TEXT(context, source) source
