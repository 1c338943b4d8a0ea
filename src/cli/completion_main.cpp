// Writes the bash completion of qinghe-cli from its option table, to the
// file named by the one argument; run when the command line is built.

#include "cli/Completion.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qinghe-cli-completion FILE\n");
        return 2;
    }
    const std::string script = qinghe::cli::BashCompletion();
    std::FILE *file = std::fopen(argv[1], "wb");
    if (!file)
        return 1;
    const bool written = std::fwrite(script.data(), 1, script.size(), file) == script.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
