/*
 * Checks that a scene can name its material and mesh by file path, and that a bad file costs one
 * logged error while the scene still loads. The fixture fills a temporary content folder with a
 * build list, a good material and a good mesh, then points the harness at it. Each test calls
 * loadWith, which writes the scene file around the two given values and loads it, and then looks
 * at the log and at the components. The build list names the scene file before it exists, so
 * nothing can be loaded before loadWith has written it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"

using engine::Color;
using engine::Json;
using engine::LogLevel;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::ShaderKind;
using engine::testing::Harness;
using engine::testing::TempDir;

namespace {

// A content folder with one scene whose object names a material file and a mesh file.
class RenderFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        // An ofstream does not create missing folders, so these must exist before the first write
        // into them.
        std::filesystem::create_directories(dir.path("materials"));
        std::filesystem::create_directories(dir.path("meshes"));
        write("build.json", R"({"scenes": [{"name": "S", "path": "scene.json"}]})");
        write(
            "materials/glass.json",
            R"({"name": "Glass", "shader": "Transparent", "color": [0, 0.5, 1, 0.4], "floats": {"_Glossiness": 0.8}})");
        // The digit one as a thin bar of two triangles.
        write("meshes/one.json",
              R"({"name": "Digit1", "vertices": [[0, 0, 0], [0.2, 0, 0], [0, 1, 0], [0.2, 1, 0]],
                                     "triangles": [0, 2, 1, 2, 3, 1]})");
        ASSERT_TRUE(h.useContent(dir.path()));
    }

    // Gives an empty string when there is no error, so a search for text in it fails instead of
    // crashing.
    std::string firstError() {
        for (const auto& l : h.log().lines())
            if (l.level == LogLevel::Error) return l.text;
        return {};
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it. An existing file is overwritten, which lets loadWith replace the scene each
    // time.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir.path(name)) << text; }

    // Both values go into the fields as given, so a plain string becomes a path. The scene has to
    // be called S, the name listed in build.json.
    bool loadWith(const Json& material, const Json& mesh) {
        // Braces holding only key and value pairs become an object, others an array, so the extra
        // pair after "objects" and "components" is what makes those lists.
        Json scene = {{"scene", "S"},
                      {"objects",
                       {{{"id", 1},
                         {"name", "Digit"},
                         {"components",
                          {{{"type", "MeshFilter"}, {"fields", {{"mesh", mesh}}}},
                           {{"type", "MeshRenderer"}, {"fields", {{"material", material}}}}}}}}}};
        write("scene.json", scene.dump());
        return h.loadScene("S");
    }

    // Looks the object up on each call, so it follows a reload; a reference kept from an earlier
    // load would not.
    MeshFilter& filter() { return *h.find("Digit")->getComponent<MeshFilter>(); }
    MeshRenderer& renderer() { return *h.find("Digit")->getComponent<MeshRenderer>(); }

    // Declared before h and therefore destroyed after it, so the folder object outlives the
    // harness that reads from it.
    TempDir dir{"render-files"};
    Harness h;
};

TEST_F(RenderFilesTest, MaterialAndMeshFilesHoldTheInlineRecords) {
    ASSERT_TRUE(loadWith("materials/glass.json", "meshes/one.json"));
    EXPECT_EQ(h.log().count(LogLevel::Error), 0u);
    auto m = renderer().sharedMaterial();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "Glass");
    EXPECT_EQ(m->shader.kind(), ShaderKind::Transparent);
    EXPECT_FLOAT_EQ(m->color.a, 0.4f);
    EXPECT_FLOAT_EQ(m->getFloat("_Glossiness"), 0.8f);
    // The path is kept as the scene wrote it, relative to the content folder.
    EXPECT_EQ(m->path, "materials/glass.json");
    const auto& mesh = *filter().sharedMesh;
    EXPECT_EQ(mesh.name, "Digit1");
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.triangleCount(), 2u);
    // The file has no normals, so loading computed one for each of the four vertices.
    EXPECT_EQ(mesh.normals.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.bounds().size().y, 1.f);
}

TEST_F(RenderFilesTest, ABadFileIsOneLoadErrorAndTheFieldKeepsItsDefault) {
    // Cut off in the middle, so it does not parse. The next file parses but holds a list instead
    // of an object, and both get the same message.
    write("materials/broken.json", R"({"shader": "Standard", )");
    write("materials/list.json", R"([1, 2])");
    write("materials/unknown.json", R"({"shader": "Chrome"})");
    // With a single vertex, index 0 is fine and 1 is the first bad one, which gives "names vertex
    // 1 of 1".
    write("meshes/holes.json", R"({"vertices": [[0, 0, 0]], "triangles": [0, 1, 2]})");
    write("meshes/extra.json", R"({"vertices": [], "faces": []})");
    struct Case {
        const char* material;
        const char* mesh;
        // Text that the error line must contain.
        const char* says;
    };
    // Each case spoils either the material or the mesh, not both, or the count of one error below
    // would not hold. Paths that start with a slash or contain ".." are refused, even
    // meshes/../meshes/one.json, which would lead back to a good file.
    const Case cases[] = {
        {"materials/missing.json", "meshes/one.json", "materials/missing.json"},
        {"materials/broken.json", "meshes/one.json", "is not a JSON record"},
        {"materials/list.json", "meshes/one.json", "is not a JSON record"},
        {"materials/unknown.json", "meshes/one.json", "unknown shader \"Chrome\""},
        {"../glass.json", "meshes/one.json", "refused"},
        {"/materials/glass.json", "meshes/one.json", "refused"},
        {"materials/glass.json", "meshes/holes.json", "names vertex 1 of 1"},
        {"materials/glass.json", "meshes/extra.json", "unknown member \"faces\""},
        {"materials/glass.json", "meshes/../meshes/one.json", "refused"},
        {"materials/glass.json", "meshes/none.json", "meshes/none.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " " + c.mesh);
        // The count below is per case, so errors from the case before must go.
        h.log().clear();
        // A bad file must not fail the load itself.
        ASSERT_TRUE(loadWith(c.material, c.mesh));
        ASSERT_EQ(h.log().count(LogLevel::Error), 1u);
        std::string line = firstError();
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        // Together with the next two checks, this makes the message lead to the scene file, the
        // object and the field.
        EXPECT_NE(line.find("scene.json"), std::string::npos) << line;
        EXPECT_NE(line.find("object 'Digit'"), std::string::npos) << line;
        // Compares the exact text, so ../glass.json and /materials/glass.json count as bad
        // materials too.
        bool materialBad = std::string(c.material) != "materials/glass.json";
        EXPECT_NE(line.find(materialBad ? "MeshRenderer.material" : "MeshFilter.mesh"), std::string::npos)
            << line;
        auto m = renderer().sharedMaterial();
        ASSERT_TRUE(m);
        const auto& mesh = *filter().sharedMesh;
        // The damage stays with one field: a bad material leaves plain white Standard and the good
        // mesh still loads.
        if (materialBad) {
            EXPECT_EQ(m->color, Color::white());
            EXPECT_EQ(m->shader.kind(), ShaderKind::Standard);
            EXPECT_EQ(mesh.vertices.size(), 4u);
        } else {
            // The other way round, the material is intact and the filter holds an empty mesh, not
            // null, so it can be dereferenced above.
            EXPECT_EQ(m->name, "Glass");
            EXPECT_TRUE(mesh.vertices.empty());
            EXPECT_TRUE(mesh.triangles.empty());
        }
    }
}

}  // namespace
