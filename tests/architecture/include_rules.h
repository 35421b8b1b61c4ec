#pragma once
// The rule that the layering test applies to every include of src/: a file of a folder may include
// its own folder and the folders that the folder's library names; a core folder no Qt header; a
// screens folder nothing of another screen (the registration file of the folder excepted).
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

struct Layer {
    std::string kind;  // CORE, QT or APP
    std::set<std::string> uses;
};
using Layers = std::map<std::string, Layer>;

// Reads "folder kind uses..." lines; '#' starts a comment line.
inline Layers ParseLayers(const std::string &text) {
    Layers layers;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string folder, kind, used;
        if (!(words >> folder >> kind) || folder[0] == '#') continue;
        Layer &layer = layers[folder];
        layer.kind = kind;
        while (words >> used) layer.uses.insert(used);
    }
    return layers;
}

// The layer of a path below src/: "flow/screens/start_menu.cpp" is in "flow/screens",
// "state/tables.h" in "state".
inline std::string LayerOfPath(const std::string &path) {
    const std::size_t first = path.find('/');
    if (first == std::string::npos) return "";
    const std::size_t second = path.find('/', first + 1);
    if (second != std::string::npos && path.compare(first + 1, second - first - 1, "screens") == 0)
        return path.substr(0, second);
    return path.substr(0, first);
}

inline std::string StemOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return name.substr(0, name.find('.'));
}

// The included name of an #include line and whether it is in quotes; empty for any other line.
inline std::string IncludedName(const std::string &line, bool &quoted) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return "";
    quoted = line[at] == '"';
    const std::size_t end = line.find(quoted ? '"' : '>', at + 1);
    return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

// What is wrong with one line of a file (a path below src/); empty when nothing is.
inline std::vector<std::string> CheckIncludeLine(const Layers &layers, const std::string &file,
                                                 const std::string &line) {
    bool quoted = false;
    const std::string included = IncludedName(line, quoted);
    if (included.empty()) return {};
    const std::string from = LayerOfPath(file);
    const auto layer = layers.find(from);
    if (layer == layers.end()) return {file + ": folder " + from + " is no layer of the build"};
    if (!quoted) {
        const bool qt = included[0] == 'Q' || included.rfind("qt", 0) == 0;
        if (qt && layer->second.kind == "CORE") return {file + ": the game core includes Qt's <" + included + ">"};
        return {};
    }
    const std::string to = LayerOfPath(included);
    if (to.empty()) return {file + ": \"" + included + "\" names no folder"};
    const bool screens = to.size() > 8 && to.compare(to.size() - 8, 8, "/screens") == 0;
    if (to == from) {
        if (!screens || StemOf(included) == StemOf(file) || StemOf(file).rfind("register_", 0) == 0) return {};
        return {file + ": a screen includes another screen's header \"" + included + "\" (open it through the registry)"};
    }
    if (layer->second.uses.count(to)) return {};
    return {file + ": \"" + included + "\" goes from " + from + " to " + to + ", which " + from + " may not use"};
}

// One cycle of the "uses" graph as "a -> b -> a", or empty when there is none.
inline std::string FindLayerCycle(const Layers &layers) {
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    auto visit = [&](auto &self, const std::string &folder) -> void {
        state[folder] = 1;
        path.push_back(folder);
        const auto layer = layers.find(folder);
        if (layer != layers.end())
            for (const std::string &used : layer->second.uses) {
                if (!cycle.empty()) return;
                if (state[used] == 1) {
                    for (auto at = path.begin(); at != path.end(); ++at)
                        if (*at == used) {
                            for (; at != path.end(); ++at) cycle += *at + " -> ";
                            break;
                        }
                    cycle += used;
                    return;
                }
                if (state[used] == 0) self(self, used);
            }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto &[folder, layer] : layers)
        if (state[folder] == 0 && cycle.empty()) visit(visit, folder);
    return cycle;
}
