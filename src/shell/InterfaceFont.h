#pragma once
// The face every text of the calculator is drawn in: a Chinese face, with the
// characters of the calculator's own texts built into the program. Digits and
// Latin letters come from the same face, as on a Chinese desktop, and
// characters outside it (text pasted into a field, a file's contents) fall
// back to the fonts installed.

#include <thread>

/// Makes the built-in face the application font's first family. Call once the
/// application object exists; before any window is made.
void UseInterfaceFont();

/// Reads the desktop's font configuration (fontconfig's files, read once per
/// process: the longest step of start-up before the first window) on a thread
/// of its own from construction, while the application object connects to
/// the display. Qt reads the same configuration when it first needs a font;
/// waiting for this thread first (Wait(), or the destructor) makes that a
/// look-up. Where the platform has no fontconfig it does nothing.
class FontConfigurationReader
{
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader &) = delete;
    FontConfigurationReader &operator=(const FontConfigurationReader &) = delete;

    /// Returns once the configuration has been read.
    void Wait();

private:
    std::thread Reading;
};
