// The text boxes for assistive technology, told as one run of text.
#pragma once

/// Lets Qt's accessibility ask for our own interface for every QLineEdit. Qt 6.4's own one
/// tells a text attribute run for each character as empty (it starts where it ends), from
/// which Orca builds a line without its last character. Any number of calls.
void installLineEditAccessible();
