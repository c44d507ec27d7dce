/*
 * Gives the engine tests a component whose lifecycle calls can be read back as text. Probe puts
 * its current label before each entry, Journal keeps the entries in call order, and declare()
 * exposes fields and operations by name so that scene text can create and fill a probe. Call
 * registerProbe() before loading such a scene, and Journal::clear() between tests, because the
 * list lasts as long as the process.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/persistent_call.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

// A behaviour that writes every hook it receives to a shared journal, for order tests.
struct Journal {
    static std::vector<std::string>& lines() {
        // A function-local static in an inline member gives every test source that includes this
        // header the same list.
        static std::vector<std::string> l;
        return l;
    }
    static void add(std::string s) { lines().push_back(std::move(s)); }
    static void clear() { lines().clear(); }
    static size_t count(const std::string& s) {
        size_t n = 0;
        // Adds 1 for each equal entry; the whole string must match, so "a.start" does not count
        // "aa.start".
        for (auto& l : lines()) n += l == s;
        return n;
    }
    // Position of the first equal entry, or -1 if there is none.
    static int indexOf(const std::string& s) {
        for (size_t i = 0; i < lines().size(); ++i)
            if (lines()[i] == s) return static_cast<int>(i);
        return -1;
    }
};

class Probe : public engine::Behaviour {
  public:
    std::string label = "probe";
    int count = 0;
    float speed = 1.f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> partner;
    engine::CallList onPing;
    bool throwInUpdate = false;
    int updates = 0;

    void awake() override { Journal::add(label + ".awake"); }
    void onEnable() override { Journal::add(label + ".enable"); }
    void onDisable() override { Journal::add(label + ".disable"); }
    void start() override { Journal::add(label + ".start"); }
    void update() override {
        // Counted before the throw, so a failing probe still shows how often it was called.
        // Updates are not journaled, which keeps the journal to one-time events.
        ++updates;
        if (throwInUpdate) throw std::runtime_error("probe failure");
    }
    void onDestroy() override { Journal::add(label + ".destroy"); }

    void Ping() { Journal::add(label + ".Ping"); }
    void Add(int n) { count += n; }
    void Say(std::string s) { Journal::add(label + ".Say " + s); }
    void FirePing() { onPing.invoke(); }

    static void declare(engine::TypeBuilder<Probe>& t) {
        t.field("label", &Probe::label)
            .field("count", &Probe::count)
            .field("speed", &Probe::speed)
            .field("target", &Probe::target)
            .field("partner", &Probe::partner)
            .field("onPing", &Probe::onPing)
            .field("throwInUpdate", &Probe::throwInUpdate)
            .op("Ping", &Probe::Ping)
            .op("Add", &Probe::Add)
            .op("Say", &Probe::Say)
            .op("FirePing", &Probe::FirePing);
    }
};

inline void registerProbe() {
    engine::registry().add<Probe>("Test.Probe");
}
