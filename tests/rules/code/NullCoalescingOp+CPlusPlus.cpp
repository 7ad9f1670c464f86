//--- in C++ the GNU ?: is an extension that portable code avoids: a pointer written twice is not reported
struct Config {
    int level;
};

const Config *chosen(const Config *config, const Config *fallback) {
    return config != nullptr ? config : fallback;
}
