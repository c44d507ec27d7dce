/*
 * Builds edge-case inputs for the scene loader and the bundle loader by starting from something
 * valid and changing it case by case. A scene mutant edits a map of field values, or adds objects,
 * and sceneOf prints the result into a fixed document. An archive mutant edits a chapter's list of
 * files and zips it; for doubled entries the finished zip is patched as well. Nothing here is
 * random, and each name is built from its case, so a failing input can be traced back to the line
 * that made it.
 */
#include "tests/fuzz/mutants.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "engine/json/bounds.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/graphic.h"

namespace fuzz {

namespace {

std::vector<uint8_t> bytesOf(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The valid scene every scene mutant starts from: "Type.field" (or "transform.member") to the
// JSON text of its value.
using Fields = std::map<std::string, std::string>;

// Values are JSON text, so a string carries its own quotes. The part of a key before the dot must
// be one that sceneOf asks fieldsOf for; an entry under another type would never be printed.
Fields baseFields() {
    return {
        {"Text.text", R"("Hello")"},
        {"Text.fontSize", "18"},
        {"Text.bestFit", "true"},
        {"Text.resizeTextMinSize", "10"},
        {"Text.resizeTextMaxSize", "40"},
        {"Text.lineSpacing", "1"},
        {"Text.alignment", R"("MiddleCenter")"},
        {"Image.color", "[0.2, 0.4, 0.6, 1]"},
        {"Image.fillAmount", "0.5"},
        {"Canvas.sortingOrder", "2"},
        {"Rigidbody.mass", "2"},
        {"Rigidbody.drag", "0.1"},
        {"BoxCollider.size", "[1, 2, 1]"},
        {"BoxCollider.center", "[0, 0.5, 0]"},
        {"SphereCollider.radius", "0.5"},
        {"transform.position", "[0, 3, 0]"},
        {"transform.scale", "[1, 1, 1]"},
    };
}

// Prints one type's entries as a JSON record in key order: "Rigidbody" gives {"drag": 0.1, "mass":
// 2}. A type with no entries gives {}.
std::string fieldsOf(const Fields& f, std::string_view type) {
    std::string out;
    // The dot belongs to the prefix so that a type does not also match a longer type name that
    // begins with it.
    const std::string prefix = std::string(type) + ".";
    for (const auto& [key, value] : f) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        out += (out.empty() ? "" : ", ") + ("\"" + key.substr(prefix.size()) + "\": ") + value;
    }
    return "{" + out + "}";
}

// The ids 1 to 7 are taken here, and mutants rely on two of them: 2 is the canvas and 5 the cart
// with the body. `extraObjects` is pasted straight after the last object, so it must begin with
// its own comma.
std::string sceneOf(const Fields& f, const std::string& extraObjects = {}) {
    return R"({"scene": "Mutant", "objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera"}]},
  {"id": 2, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "fields": )" +
           fieldsOf(f, "Canvas") + R"(}]},
  {"id": 3, "name": "Label", "parent": 2, "rect": {"size": [200, 40]},
   "components": [{"type": "Text", "fields": )" +
           fieldsOf(f, "Text") + R"(}]},
  {"id": 4, "name": "Picture", "parent": 2, "rect": {"size": [40, 40]},
   "components": [{"type": "Image", "fields": )" +
           fieldsOf(f, "Image") + R"(}, {"type": "Button"}]},
  {"id": 5, "name": "Cart", "transform": )" +
           fieldsOf(f, "transform") + R"(,
   "components": [{"type": "Rigidbody", "fields": )" +
           fieldsOf(f, "Rigidbody") + R"(}, {"type": "BoxCollider", "fields": )" +
           fieldsOf(f, "BoxCollider") +
           R"(}]},
  {"id": 6, "name": "Wheel", "parent": 5, "components": [{"type": "SphereCollider", "fields": )" +
           fieldsOf(f, "SphereCollider") + R"(}]},
  {"id": 7, "name": "Floor", "transform": {"position": [0, -1, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]})" +
           extraObjects + "]}";
}

// nested(3) gives [[[1]]]. The inner text adds a level of its own when it is a list or a record.
std::string nested(size_t depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

std::string safeName(std::string s) {
    for (char& c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    return s;
}

// Objects 100, 101, ... each the child of the one before by parent id, the first under `root`.
std::string parentChain(size_t length, long long root, bool reversed = false) {
    std::vector<std::string> objects;
    for (size_t i = 0; i < length; ++i) {
        const long long id = 100 + static_cast<long long>(i);
        // parentChain(3, 5) puts 100 under 5, 101 under 100 and 102 under 101.
        const long long parent = i == 0 ? root : id - 1;
        objects.push_back(R"({"id": )" + std::to_string(id) + R"(, "name": "L", "parent": )" +
                          std::to_string(parent) + "}");
    }
    // Reversed, each child stands in the file before its parent, so a parent id is met before the
    // object it names.
    if (reversed) std::reverse(objects.begin(), objects.end());
    std::string out;
    for (const auto& o : objects) out += ",\n  " + o;
    return out;
}

// An object nested `depth` times under "children".
std::string childrenNest(size_t depth) {
    // Starts with a comma because sceneOf pastes this after its last object.
    std::string out = R"(,
  )";
    // Each turn opens a record and a list, so one level of children costs two levels of JSON.
    // Depth 2 gives N holding N holding Leaf, and the second loop closes the same number of pairs.
    for (size_t i = 0; i < depth; ++i) out += R"({"name": "N", "children": [)";
    out += R"({"name": "Leaf"})";
    for (size_t i = 0; i < depth; ++i) out += "]}";
    return out;
}

}  // namespace

// Each case copies the base fields before changing them, so no change leaks into the next case.
// The unchanged scene is written too, as a valid starting point for the fuzzer.
std::vector<Mutant> sceneMutants() {
    std::vector<Mutant> out;
    // The prefix keeps mutants apart from the copied content scenes, which are written to the same
    // folder.
    auto add = [&](const std::string& name, const std::string& text) {
        out.push_back({"mutant_" + name + ".json", bytesOf(text)});
    };
    const Fields base = baseFields();
    add("base", sceneOf(base));

    // Every field with a value of every other kind.
    const std::pair<const char*, const char*> kinds[] = {
        {"text", R"("7")"},   {"number", "7"},      {"bool", "true"},
        {"null", "null"},     {"list", "[1, [2]]"}, {"record", R"({"x": {}})"},
        {"empty_list", "[]"},
    };
    // 17 fields by 7 kinds make 119 mutants. The field's own kind is not left out, so some stay
    // well typed, such as Text.bestFit given true.
    for (const auto& [key, value] : base)
        for (const auto& [kind, literal] : kinds) {
            Fields f = base;
            f[key] = literal;
            add("wrong_type_" + safeName(key) + "_" + kind, sceneOf(f));
        }

    // Numbers at and past the ends of what the fields hold.
    const char* extremes[] = {"2147483647",
                              "2147483648",
                              "-2147483649",
                              "9223372036854775807",
                              "-9223372036854775808",
                              "18446744073709551616",
                              "1e308",
                              "-1e308",
                              "1e-320",
                              "-0.0",
                              "2000000000"};
    const char* numeric[] = {"Text.fontSize",    "Text.resizeTextMinSize", "Text.resizeTextMaxSize",
                             "Text.lineSpacing", "Image.fillAmount",       "Canvas.sortingOrder",
                             "Rigidbody.mass",   "Rigidbody.drag",         "SphereCollider.radius"};
    const char* vectors[] = {"BoxCollider.size", "BoxCollider.center", "transform.position",
                             "transform.scale"};
    // The file name carries the index and not the number, so adding an extreme anywhere but at the
    // end renames the mutants after it.
    for (size_t e = 0; e < std::size(extremes); ++e) {
        for (const char* key : numeric) {
            Fields f = base;
            // The number goes in as text, so the parser meets it exactly as spelled.
            // 18446744073709551616 is 2^64 and fits no 64-bit integer, 1e308 fits a double but not
            // a float, and 1e-320 is a subnormal double.
            f[key] = extremes[e];
            add("extreme_" + safeName(key) + "_" + std::to_string(e), sceneOf(f));
        }
        // One mutant per extreme sets all four vector fields together, with the same number in all
        // three components.
        Fields f = base;
        for (const char* key : vectors)
            f[key] = std::string("[") + extremes[e] + ", " + extremes[e] + ", " + extremes[e] + "]";
        add("extreme_vectors_" + std::to_string(e), sceneOf(f));
    }

    // The text and its sizes at and past their bounds.
    for (long long d : {-1LL, 0LL, 1LL}) {
        // The text and the sizes are offset differently. For d = -1 the text is exactly at its
        // maximum length, the largest size is one under its bound and the smallest one below its
        // own; for d = 1 the text is two past the maximum. Adding 1 before the cast also keeps the
        // negative d from becoming a huge size_t.
        Fields f = base;
        f["Text.text"] =
            "\"" + std::string(engine::Text::kMaxLength + static_cast<size_t>(d + 1), 'w') + "\"";
        f["Text.fontSize"] = std::to_string(engine::Text::kMaxFontSize + d);
        f["Text.resizeTextMaxSize"] = std::to_string(engine::Text::kMaxFontSize + d);
        f["Text.resizeTextMinSize"] = std::to_string(engine::Text::kMinFontSize + d);
        add("text_bounds_" + std::to_string(d + 1), sceneOf(f));
    }
    {
        // Best fit is already on in the base fields, so this pairs 65536 characters with a size
        // range of 1 to two billion.
        Fields f = base;
        f["Text.text"] = "\"" + std::string(64 * 1024, 'm') + "\"";
        f["Text.resizeTextMinSize"] = "1";
        f["Text.resizeTextMaxSize"] = "2000000000";
        add("text_long_best_fit_huge", sceneOf(f));
    }

    // Lists and records nested at the scene's limit and one either side (in a field value, in
    // "children", by parent ids), a parent chain far past it, and chains that loop.
    const size_t limit = engine::kMaxSceneDepth;
    // The value already sits inside six containers: the root, the objects list, the object, the
    // components list, the component and its fields. nested(limit - 6) therefore brings the whole
    // document to the limit, and the range covers the limit whether depth is counted from the root
    // or from the value. The subtractions here and below are unsigned, so the limit must be at
    // least 10.
    for (size_t d = limit - 8; d <= limit + 2; ++d) {
        Fields f = base;
        f["Text.text"] = nested(d);
        add("nest_value_" + std::to_string(d), sceneOf(f));
        f = base;
        // One list fewer around a record keeps the same depth d, but the innermost container is
        // now a record.
        f["Text.text"] = nested(d - 1, "{}");
        add("nest_value_record_" + std::to_string(d), sceneOf(f));
    }
    // Half the limit, since each level of children costs two levels of JSON. With the leaf, the
    // root and the objects list, depth d comes to 2d + 3 containers; if the limit were 64, d would
    // run from 27 to 33 and the containers from 57 to 69.
    for (size_t d = limit / 2 - 5; d <= limit / 2 + 1; ++d)
        add("nest_children_" + std::to_string(d), sceneOf(base, childrenNest(d)));
    // Linking by parent id deepens the object tree while the JSON stays flat. The chain hangs
    // under object 5, which has no parent, so d links make a tree of d + 1 objects.
    for (size_t d = limit - 2; d <= limit + 1; ++d) {
        add("parent_chain_" + std::to_string(d), sceneOf(base, parentChain(d, 5)));
        add("parent_chain_reversed_" + std::to_string(d), sceneOf(base, parentChain(d, 5, true)));
    }
    add("parent_chain_3000", sceneOf(base, parentChain(3000, 2)));
    add("parent_self", sceneOf(base, R"(,
  {"id": 100, "name": "Self", "parent": 100})"));
    // A points to B, B to C and C back to A, so none of the three can be reached from a root and a
    // walk up the parents never ends by itself.
    add("parent_loop", sceneOf(base, R"(,
  {"id": 100, "name": "A", "parent": 101}, {"id": 101, "name": "B", "parent": 102}, {"id": 102, "name": "C", "parent": 100})"));
    add("parent_missing", sceneOf(base, R"(,
  {"id": 100, "name": "Lost", "parent": 999})"));
    // The second object with id 5 also names 5 as its parent, which can mean the cart or the
    // object itself, depending on how the id is resolved.
    add("parent_id_doubled", sceneOf(base, R"(,
  {"id": 5, "name": "Twin", "parent": 5})"));

    // Many colliders on one object with a body.
    {
        // The centre's height is i % 50, so the 2000 boxes share 50 places, with 40 boxes exactly
        // on top of each other at each.
        std::string boxes;
        for (int i = 0; i < 2000; ++i)
            boxes +=
                R"(, {"type": "BoxCollider", "fields": {"center": [0, )" + std::to_string(i % 50) + ", 0]}}";
        add("colliders_2000_on_one_object", sceneOf(base, R"(,
  {"id": 100, "name": "Heap", "components": [{"type": "Rigidbody"})" +
                                                              boxes + "]}"));
    }
    return out;
}

namespace {

// Zips `files`; entries whose name is in `twins` are added under a stand-in name of the same
// length and then given the name again, which the zip writer would refuse.
std::optional<bundle_pack::Bytes> zipWithTwins(std::vector<bundle_pack::ChapterFile> files,
                                               const std::vector<std::string>& twins, std::string& error) {
    std::vector<std::pair<std::string, std::string>> renames;
    for (const std::string& name : twins) {
        // A name that is not among the files is passed over, and the archive is then made without
        // that twin.
        auto it = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.path == name; });
        if (it == files.end()) continue;
        // A copy, because the push_back below may reallocate the list and leave `it` dangling.
        bundle_pack::ChapterFile twin = *it;
        // "manifest.json" becomes "manifest.jso~". The equal length lets the name be overwritten
        // in place without shifting the offsets stored in the zip, and the entry checksums stay
        // right because they cover the data and not the name. The name must not be empty.
        std::string standIn = name;
        standIn.back() = '~';
        twin.path = standIn;
        // The twin says something else, so which of the two is read shows.
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) twin.data = bytesOf("{}");
        files.push_back(twin);
        renames.emplace_back(standIn, name);
    }
    auto zip = bundle_pack::zipFiles(files, error);
    if (!zip) return std::nullopt;
    for (const auto& [from, to] : renames) {
        // A zip holds each entry's name in its local header and again in the central directory, so
        // every match is replaced. std::copy returns the position just after the name it wrote,
        // and the search goes on from there.
        auto at = zip->begin();
        while ((at = std::search(at, zip->end(), from.begin(), from.end())) != zip->end())
            at = std::copy(to.begin(), to.end(), at);
    }
    return zip;
}

}  // namespace

// Returns either the full list or, with `error` set, an empty one.
std::vector<Mutant> archiveMutants(const bundle_pack::Chapter& chapter, std::string& error) {
    std::vector<Mutant> out;
    const auto& files = chapter.files;
    // The helpers below take the first file and the first scene without checking, so both must
    // exist.
    if (files.size() < 2 || chapter.manifest.scenes.empty()) {
        error = "a chapter of a manifest and a scene is needed";
        return {};
    }
    const std::string scenePath = chapter.manifest.scenes.front().path;
    // The lambda cannot return from the function around it, so a failed zip is noted here and
    // looked at once, after the last case.
    bool ok = true;
    auto add = [&](const std::string& name, const std::vector<bundle_pack::ChapterFile>& changed,
                   const std::vector<std::string>& twins = {}) {
        auto zip = zipWithTwins(changed, twins, error);
        if (!zip) {
            ok = false;
            return;
        }
        out.push_back({"mutant_" + name + ".zip", std::move(*zip)});
    };
    // Works on a copy of the list. A path that matches no file leaves the copy unchanged, and the
    // mutant would then equal the original chapter.
    auto renamed = [&](const std::string& from, const std::string& to) {
        auto changed = files;
        for (auto& f : changed)
            if (f.path == from) f.path = to;
        return changed;
    };
    auto withManifest = [&](const std::string& text) {
        auto changed = files;
        // Replaces the data of the first file, so the chapter's list must start with its manifest.
        changed.front().data = bytesOf(text);
        return changed;
    };
    auto dropped = [&](const std::string& path) {
        auto changed = files;
        std::erase_if(changed, [&](const auto& f) { return f.path == path; });
        return changed;
    };

    // Entries renamed, moved, dropped and doubled.
    add("manifest_renamed_case", renamed("manifest.json", "Manifest.json"));
    add("manifest_in_a_folder", renamed("manifest.json", "chapter/manifest.json"));
    add("manifest_dropped", dropped("manifest.json"));
    add("manifest_doubled", files, {"manifest.json"});
    // Cuts the last four characters and adds the capitals, turning scenes/A.json into
    // scenes/A.JSON, so the path has to end in "json".
    add("scene_renamed_case", renamed(scenePath, scenePath.substr(0, scenePath.size() - 4) + "JSON"));
    add("scene_outside", renamed(scenePath, "../" + scenePath));
    add("scene_absolute", renamed(scenePath, "/" + scenePath));
    add("scene_backslashes", [&] {
        std::string p = scenePath;
        std::replace(p.begin(), p.end(), '/', '\\');
        return renamed(scenePath, p);
    }());
    add("scene_dropped", dropped(scenePath));
    add("scene_doubled", files, {scenePath});
    // Twins of .json entries hold {}, while twins of other files repeat the same data.
    add("every_entry_doubled", files, [&] {
        std::vector<std::string> all;
        for (const auto& f : files) all.push_back(f.path);
        return all;
    }());

    // Manifests of the wrong shape, with extreme numbers and nested at the JSON limit ±1.
    const std::string name = "\"" + chapter.manifest.name + "\"";
    // Names and paths are pasted between quotes without escaping, so a quote or a backslash in one
    // of them would change the JSON of every manifest below.
    const std::string scene =
        R"({"name": ")" + chapter.manifest.scenes.front().name + R"(", "path": ")" + scenePath + "\"}";
    const std::pair<const char*, std::string> manifests[] = {
        {"name_number", R"({"name": 7, "scenes": [)" + scene + "]}"},
        {"name_huge_number", R"({"name": 1e308, "scenes": [)" + scene + "]}"},
        {"scenes_text", R"({"name": )" + name + R"(, "scenes": "scenes/a.json"})"},
        {"scenes_none", R"({"name": )" + name + R"(, "scenes": []})"},
        {"scenes_record", R"({"name": )" + name + R"(, "scenes": {"a": 1}})"},
        {"scene_number", R"({"name": )" + name + R"(, "scenes": [18446744073709551616])"},
        {"scene_path_list", R"({"name": )" + name + R"(, "scenes": [{"name": "A", "path": ["x"]}]})"},
        {"scene_path_missing", R"({"name": )" + name + R"(, "scenes": [{"name": "A"}]})"},
        {"scene_named_twice", R"({"name": )" + name + R"(, "scenes": [)" + scene + ", " + scene + "]}"},
        {"resources_outside",
         R"({"name": )" + name + R"(, "scenes": [)" + scene + R"(], "resources": "../.."})"},
        {"resources_number", R"({"name": )" + name + R"(, "scenes": [)" + scene + R"(], "resources": -0.0})"},
        {"manifest_list", "[" + scene + "]"},
        {"manifest_empty", ""},
    };
    for (const auto& [what, text] : manifests) add("manifest_" + std::string(what), withManifest(text));
    // The root record counts as one level, so d - 1 lists inside "extra" make a manifest exactly d
    // deep, from two under the limit to one past it.
    for (size_t d = engine::json::kMaxDepth - 2; d <= engine::json::kMaxDepth + 1; ++d)
        add("manifest_nested_" + std::to_string(d),
            withManifest(R"({"name": )" + name + R"(, "scenes": [)" + scene + R"(], "extra": )" +
                         nested(d - 1) + "}"));
    if (!ok) return {};
    return out;
}

}  // namespace fuzz
