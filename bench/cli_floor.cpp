// The floor of `qinghe-cli --batch`: the least a program can do with the same
// table, reading each line's comma-separated numbers with strtod and writing
// them back with "%.2f". No rules, no texts, no CSV quoting.

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    std::FILE *in = argc > 1 ? std::fopen(argv[1], "rb") : stdin;
    if (!in)
        return 2;
    static char line[4096];
    while (std::fgets(line, sizeof line, in)) {
        char *at = line;
        bool first = true;
        for (;;) {
            char *end = nullptr;
            const double value = std::strtod(at, &end);
            if (end == at)
                break;
            std::printf(first ? "%.2f" : ",%.2f", value);
            first = false;
            at = *end == ',' ? end + 1 : end;
        }
        std::fputs("\r\n", stdout);
    }
    return 0;
}
