#pragma once
// The face every text of the calculator is drawn in: a Chinese face, with the
// characters of the calculator's own texts built into the program. Digits and
// Latin letters come from the same face, as on a Chinese desktop, and
// characters outside it (text pasted into a field, a file's contents) fall
// back to the fonts installed.

/// Makes the built-in face the application font's first family. Call once the
/// application object exists; before any window is made.
void UseInterfaceFont();
