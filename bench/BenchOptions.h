#pragma once
// The command line of a benchmark: named flags and whole numbers, "--help"
// (and "-h") printing what they are, and a refusal of anything else.
//
//     BenchOptions options("rate_screens_bench", "Feeds the rate screens ...");
//     options.flag("--short", &shortRun, "2 s per rate instead of 10");
//     options.count("--pairs", &pairs, 1, 200, "currency pairs shown");
//     if (const std::optional<int> exit = options.parse(argc, argv))
//         return *exit;
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

class BenchOptions
{
public:
    BenchOptions(const char *program, const char *summary)
        : m_program(program),
          m_summary(summary)
    {
    }

    void flag(const char *name, bool *value, const char *help) { m_options.push_back({name, help, value, nullptr}); }
    // A whole number from min to max after the option's name.
    void count(const char *name, int *value, int min, int max, const char *help)
    {
        m_options.push_back({name, help, nullptr, value, min, max});
    }
    // A line printed after the options in --help (a goal, a note).
    void note(const char *text) { m_notes.push_back(text); }

    // Nothing when the benchmark is to run; else the exit code (0 after
    // --help, 2 after a refusal, said on stderr).
    std::optional<int> parse(int argc, char **argv) const
    {
        for (int i = 1; i < argc; ++i) {
            const char *arg = argv[i];
            if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
                usage(stdout);
                return 0;
            }
            const Option *option = find(arg);
            if (!option) {
                std::fprintf(stderr, "%s: unknown argument \"%s\" (see --help)\n", m_program, arg);
                return 2;
            }
            if (option->flag) {
                *option->flag = true;
                continue;
            }
            const std::optional<int> n = i + 1 < argc ? number(argv[++i], option->min, option->max) : std::nullopt;
            if (!n) {
                std::fprintf(stderr, "%s: %s needs a whole number from %d to %d\n", m_program, arg, option->min,
                             option->max);
                return 2;
            }
            *option->number = *n;
        }
        return std::nullopt;
    }

private:
    struct Option
    {
        const char *name;
        const char *help;
        bool *flag;
        int *number;
        int min = 0;
        int max = 0;
    };
    const Option *find(const char *arg) const
    {
        for (const Option &o : m_options)
            if (std::strcmp(o.name, arg) == 0)
                return &o;
        return nullptr;
    }
    static std::optional<int> number(const char *text, int min, int max)
    {
        char *end = nullptr;
        errno = 0;
        const long value = std::strtol(text, &end, 10);
        if (end == text || *end != '\0' || errno != 0 || value < min || value > max)
            return std::nullopt;
        return int(value);
    }
    void usage(FILE *to) const
    {
        std::fprintf(to, "Usage: %s [options]\n%s\n\n", m_program, m_summary);
        for (const Option &o : m_options) {
            const std::string name = std::string(o.name) + (o.number ? " N" : "");
            if (o.number && !std::strstr(o.help, "default"))
                std::fprintf(to, "  %-16s %s (default %d)\n", name.c_str(), o.help, *o.number);
            else
                std::fprintf(to, "  %-16s %s\n", name.c_str(), o.help);
        }
        std::fprintf(to, "  %-16s this text\n", "--help");
        if (!m_notes.empty())
            std::fprintf(to, "\n");
        for (const char *line : m_notes)
            std::fprintf(to, "%s\n", line);
    }

    const char *m_program;
    const char *m_summary;
    std::vector<Option> m_options;
    std::vector<const char *> m_notes;
};
