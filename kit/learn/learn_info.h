/*
 * Declares two pairs of class templates, each a tappable object and the panel it fills, plus the
 * macros that stamp them out per namespace. Each template takes the concrete class as Self and its
 * partner as the second argument, so an object reaches its own namespace's panel and the close
 * button reaches that namespace's flag. A release goes through onMouseUpAsButton to the method
 * that fills and shows the panel, and ClosePanel lets taps through again.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace kit {

// Clears every namespace's panel flag when a scene is left, so a scene left with a panel open
// does not come back with taps blocked. Called by each panel component as it is created.
void clearLearnFlagsOnSceneChange(engine::World& world, bool* flag);

// The shared panel of `ClickToLearn`: the first live one registers; a later one stays unregistered.
template <class Self, class Click>
class ContainerBody : public engine::Behaviour {
  public:
    // A static of the template, so each namespace's Container has its own; awake fills it when it
    // is empty.
    static inline engine::Ref<Self> Instance;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Info;
    engine::Ref<engine::Button> ClosePanelButton;

    void awake() override;
    void start() override;
    void ClosePanel();

  protected:
    static void declareContainer(engine::TypeBuilder<Self>& t);
};

// A tappable object whose release opens the container's panel with its texts.
template <class Self, class Box>
class ClickToLearnBody : public engine::Behaviour {
  public:
    // Set once the panel has been opened. It is shared by the ClickToLearn objects of one
    // namespace, so an open panel blocks taps on its siblings but not on those of another
    // namespace.
    static inline bool CurrentBlock = false;
    std::string Title;
    std::string Info;

    void awake() override;
    void onMouseUpAsButton() override { DisplayInfo(); }
    void DisplayInfo();

  protected:
    static void declareClick(engine::TypeBuilder<Self>& t);
};

// The panel of `ObjectLearnScript`.
template <class Self, class Object>
class LearnScriptHandlerBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> InfoPanel;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Data;
    engine::Ref<engine::Button> CloseButton;

    void start() override;
    void ClosePanel();

  protected:
    static void declareHandler(engine::TypeBuilder<Self>& t);
};

// A tappable object whose release shows its record's Name and Data on the handler's panel. Record
// is a parameter because each namespace has its own record type.
template <class Self, class Handler, class Record>
class ObjectLearnScriptBody : public engine::Behaviour {
  public:
    // Set by SetInfo and cleared by the handler's ClosePanel; one flag per namespace.
    static inline bool BlockTouch = false;
    Record ObjectInfo;
    // Not among the declared fields: start looks it up in the world.
    engine::Ref<Handler> _Handler;

    void awake() override;
    void start() override;
    void onMouseUpAsButton() override { SetInfo(); }
    void SetInfo();

  protected:
    static void declareObject(engine::TypeBuilder<Self>& t);
};

// The texts are shared here, while each namespace derives its own type and declares the two fields
// for it.
struct NameAndData {
    std::string Name;
    std::string Data;
};

}  // namespace kit

namespace Class9 {
struct Info1 : kit::NameAndData {
    static void declare(engine::RecordBuilder<Info1>& r) {
        r.field("Name", &Info1::Name).field("Data", &Info1::Data);
    }
};
}  // namespace Class9
namespace Class9::Parallel {
struct Info : kit::NameAndData {
    static void declare(engine::RecordBuilder<Info>& r) {
        r.field("Name", &Info::Name).field("Data", &Info::Data);
    }
};
}  // namespace Class9::Parallel

// The forward declaration lets Container name ClickToLearn as its partner before that class is
// defined. The final semicolon is left to the place of use.
#define KIT_CLICK_TO_LEARN                                                              \
    class ClickToLearn;                                                                 \
    class Container : public kit::ContainerBody<Container, ClickToLearn> {              \
      public:                                                                           \
        static void declare(engine::TypeBuilder<Container>& t) { declareContainer(t); } \
    };                                                                                  \
    class ClickToLearn : public kit::ClickToLearnBody<ClickToLearn, Container> {        \
      public:                                                                           \
        static void declare(engine::TypeBuilder<ClickToLearn>& t) { declareClick(t); }  \
    }

// Same shape as above, with RECORD as the type of ObjectInfo. RECORD must be fully defined before
// the macro is used, since the object holds it by value.
#define KIT_OBJECT_LEARN(RECORD)                                                                           \
    class ObjectLearnScript;                                                                               \
    class LearnScriptHandler : public kit::LearnScriptHandlerBody<LearnScriptHandler, ObjectLearnScript> { \
      public:                                                                                              \
        static void declare(engine::TypeBuilder<LearnScriptHandler>& t) { declareHandler(t); }             \
    };                                                                                                     \
    class ObjectLearnScript                                                                                \
        : public kit::ObjectLearnScriptBody<ObjectLearnScript, LearnScriptHandler, RECORD> {               \
      public:                                                                                              \
        static void declare(engine::TypeBuilder<ObjectLearnScript>& t) { declareObject(t); }               \
    }

namespace Class9::Proabability {
KIT_CLICK_TO_LEARN;
}
namespace Class9::GRM {
KIT_CLICK_TO_LEARN;
}
namespace Class9 {
KIT_OBJECT_LEARN(Info1);
}
namespace Class9::Parallel {
KIT_OBJECT_LEARN(Info);
}

#undef KIT_CLICK_TO_LEARN
#undef KIT_OBJECT_LEARN
