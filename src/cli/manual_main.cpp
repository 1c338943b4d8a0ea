// Writes the manual page of qinghe-cli in a language ("en", "zh_CN") to a
// file: its texts in that language, around what the option table gives; run
// when the command line is built.

#include "cli/Arguments.h"
#include "cli/Speech.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: qinghe-cli-manual LANGUAGE VERSION FILE\n");
        return 2;
    }
    const std::string language = argv[1];
    qinghe::cli::ChooseLanguage(&language);
    const std::string page = qinghe::cli::ManualPage(argv[2]);
    std::FILE *file = std::fopen(argv[3], "wb");
    if (!file)
        return 1;
    const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
