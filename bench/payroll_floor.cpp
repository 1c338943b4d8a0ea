// The floor of `qinghe-cli payroll`: the least a program can do with the same
// register, reading each line's employee as text and its month and amounts
// with strtod, and writing them back with as many "%.2f" figures as the
// register writes (twelve), each a sum or product of the row's own numbers.
// No employees kept, no rules, no CSV quoting.

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    std::FILE *in = argc > 1 ? std::fopen(argv[1], "rb") : stdin;
    if (!in)
        return 2;
    static char line[4096];
    bool header = true;
    while (std::fgets(line, sizeof line, in)) {
        if (header) {
            // The captions, and the results' after them.
            line[std::strcspn(line, "\r\n")] = '\0';
            std::printf("%s,a,b,c,d,e,f,g,h,i,j,k,l,m\r\n", line);
            header = false;
            continue;
        }
        // The employee's cells: the text before the third comma.
        char *at = line;
        for (int commas = 0; commas < 2 && at; ++commas) {
            at = std::strchr(at, ',');
            at = at ? at + 1 : nullptr;
        }
        if (!at)
            continue;
        std::fwrite(line, 1, static_cast<std::size_t>(at - line), stdout);
        double values[5] = {};
        for (double &value : values) {
            char *end = nullptr;
            value = std::strtod(at, &end);
            at = *end == ',' ? end + 1 : end;
        }
        std::printf("%.0f,%.2f,%.2f,%.2f,%.2f", values[0], values[1], values[2], values[3],
                    values[4]);
        const double taxable = values[1] - values[2] - values[3] - values[4] - 5000;
        const double figures[12] = {values[1] * values[0],
                                    5000 * values[0],
                                    values[2] * values[0],
                                    values[3] * values[0],
                                    values[4] * values[0],
                                    taxable,
                                    0.03,
                                    0,
                                    taxable * 0.03,
                                    taxable * 0.02,
                                    taxable * 0.01,
                                    values[1] - values[2] - taxable * 0.01};
        for (double figure : figures)
            std::printf(",%.2f", figure);
        std::fputs(",\r\n", stdout);
    }
    return 0;
}
