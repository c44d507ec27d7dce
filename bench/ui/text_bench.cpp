// A drawn frame of texts, offscreen: many short labels, and one long best-fit text over the whole
// size range. Once laid out, a text that does not change costs its drawing only, so a frame of
// either stays near a frame of nothing (the empty canvas).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/registry.h"
#include "engine/render/register_render.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/register_ui.h"
#include "engine/window/window.h"
#include "engine/window/world_renderer.h"

namespace {

// Builds the scene as JSON text. The canvas takes id 1, so label i gets id i + 2, and each label
// can begin with a comma because the canvas comes before it. textFields is pasted in unescaped, so
// it must itself be a valid JSON object, such as {}.
std::string scene(int labels, const std::string& textFields) {
    std::string objects = R"({"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]})";
    for (int i = 0; i < labels; ++i)
        objects += R"(, {"id": )" + std::to_string(i + 2) +
                   R"(, "name": "L", "parent": 1, "rect": {"size": [300, 200]},
          "components": [{"type": "Text", "fields": )" +
                   textFields + "}]}";
    return R"({"scene": "Texts", "objects": [)" + objects + "]}";
}

// Member order matters at the end: destruction runs in reverse, so the harness goes first, then
// the renderer, and the window last.
struct Screen {
    Screen() {
        engine::registerRenderComponents(engine::registry());
        engine::registerUiComponents(engine::registry());
        engine::WindowOptions o;
        o.width = 640;
        o.height = 480;
        o.offscreen = true;
        std::string error;
        window = engine::Window::open(o, error);
        const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        // Without a window the && stops before init(), so the renderer is not set up with nothing
        // to draw into.
        ready = window && renderer.init(font, font, error);
        if (!ready) message = error;
    }
    // Replaces the harness, so each benchmark run starts from a new scene while the window and
    // renderer stay.
    bool open(int labels, const std::string& textFields) {
        h = std::make_unique<engine::testing::Harness>();
        h->addScene("Texts", scene(labels, textFields));
        if (!h->loadScene("Texts")) return false;
        h->world().input().setScreenSize(window->width(), window->height());
        return true;
    }
    void frame() {
        h->step();
        renderer.draw(h->world(), window->width(), window->height());
    }

    std::unique_ptr<engine::Window> window;
    engine::WorldRenderer renderer;
    std::unique_ptr<engine::testing::Harness> h;
    bool ready = false;
    std::string message;
};

// Built on first use and then shared, so the components are registered and the window opened once
// per process.
Screen& screen() {
    static Screen s;
    return s;
}

void run(benchmark::State& state, int labels, const std::string& fields) {
    Screen& s = screen();
    if (!s.ready) {
        state.SkipWithError(("no OpenGL 3.3 offscreen: " + s.message).c_str());
        return;
    }
    if (!s.open(labels, fields)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    // This frame pays for the first layout, which leaves only unchanged frames for the timed loop.
    s.frame();
    for (auto _ : state) s.frame();
}

void BM_EmptyCanvas(benchmark::State& state) {
    run(state, 0, "{}");
}

void BM_ShortLabels(benchmark::State& state) {
    run(state, static_cast<int>(state.range(0)), R"({"text": "Label <b>text</b>", "fontSize": 18})");
}

void BM_LongBestFitText(benchmark::State& state) {
    // Fills the text with whole words of 6 characters, ending just below kMaxLength. Were the
    // limit 20, it would stop at 18, since 18 + 6 is no longer under it.
    const std::string words = [] {
        std::string w;
        while (w.size() + 6 < engine::Text::kMaxLength) w += "words ";
        return w;
    }();
    run(state, 1,
        R"({"text": ")" + words + R"(", "bestFit": true, "resizeTextMinSize": 1, "resizeTextMaxSize": 512})");
}

BENCHMARK(BM_EmptyCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShortLabels)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongBestFitText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
