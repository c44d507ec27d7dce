/*
 * Builds detached game objects from scene or template JSON. The text is parsed under a depth
 * limit, then objects and components are made, parents given by id are linked, the hierarchy is
 * measured, and field values are read last. Errors are collected along the way, so one pass can
 * report several. The result is all or nothing: on failure the objects made are discarded and the
 * caller's output is left untouched. Reading fields can load templates, which re-enters this code
 * with a builder of its own.
 */
#include "engine/scene/scene_file.h"

#include <unordered_map>

#include "engine/core/world.h"
#include "engine/json/bounds.h"
#include "engine/scene/resources.h"

namespace engine {

namespace {

// Answers the lookups that field readers make: object ids within this one file, and templates by
// name through the world's Resources, which may start another buildObjects call.
class SceneLoadContext : public LoadContext {
  public:
    explicit SceneLoadContext(World& w) : world_(w) {}
    GameObject* objectById(long long id) override {
        auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    }
    GameObject* resource(const std::string& name) override { return world_.resources().load(name); }
    const Registry& registry() const override { return world_.registry(); }

    std::unordered_map<long long, GameObject*> ids;

  private:
    World& world_;
};

// Field values set aside until every object exists. `fields` points into the parsed document, so
// that document must stay alive and unchanged until they are applied.
struct PendingFields {
    Component* component;
    const TypeInfo* type;
    const Json* fields;
    std::string objectName;
};

// Builds one file and is used once. ctx_.object and ctx_.field name the place an error belongs to,
// so they are set before a read and cleared after it, or a later error would name the wrong place.
class Builder {
  public:
    Builder(World& w, std::string file) : world_(w), ctx_(w) { ctx_.file = std::move(file); }

    // Only a document that is no record, or has no "objects" list, stops at once. Other errors are
    // noted and the build goes on, with ctx_.ok() deciding the result at the end.
    bool build(const Json& doc, BuiltObjects& out) {
        if (!doc.is_object()) {
            ctx_.error("a scene file is a record with \"scene\" and \"objects\"");
            return false;
        }
        if (doc.contains("scene")) {
            if (!doc["scene"].is_string())
                ctx_.error("\"scene\" must be a text");
            else
                out.sceneName = doc["scene"].get<std::string>();
        }
        if (!doc.contains("objects") || !doc["objects"].is_array()) {
            ctx_.error("missing the \"objects\" list");
            return false;
        }
        for (const Json& o : doc["objects"]) makeObject(o, nullptr);
        // Parents given by id, in file order.
        for (auto& [obj, parentId] : parentIds_) {
            // Every id in the file has been collected by now, so a child may name a parent that
            // comes after it.
            GameObject* parent = ctx_.objectById(parentId);
            ctx_.object = obj->name;
            if (!parent) {
                ctx_.error("parent id " + std::to_string(parentId) + " is not in the file");
                continue;
            }
            // The walk up is bounded: a longer chain is too deep whether or not it cycles.
            size_t above = 0;
            const GameObject* p = parent;
            for (; p && p != obj && above <= kMaxSceneDepth; p = p->parent()) ++above;
            // The walk from the new parent reached the object itself. If 2 is already under 1 and
            // 1 then names 2 as parent, the climb goes 2, 1 and the link is refused, which keeps
            // the hierarchy a tree for the walks that follow.
            if (p == obj) {
                ctx_.error("parent id " + std::to_string(parentId) + " makes a cycle");
                continue;
            }
            // Stopping leaves the remaining parent ids unlinked, which is harmless because the
            // error already fails the build.
            if (above > kMaxSceneDepth) {
                tooDeep(*obj);
                break;
            }
            obj->setParent(parent, false);
        }
        ctx_.object.clear();
        checkDepth();
        // Field values last, so references reach objects anywhere in the file.
        for (auto& p : pending_) applyFields(p);
        // Collected only after linking, since an object in the top list may have gained a parent
        // by id. Roots keep their creation order, and Resources::load relies on that when it takes
        // the first as the template.
        for (GameObject* o : made_)
            if (!o->parent()) out.roots.push_back(o);
        return ctx_.ok();
    }

    // Nesting by "children" is bounded by the text's depth, but parent ids can chain any number of
    // objects: the finished hierarchy is measured without recursion.
    void checkDepth() {
        if (deepReported_) return;
        // A stack of objects still to visit, with roots at depth 1: a chain of exactly
        // kMaxSceneDepth objects passes and one more fails.
        std::vector<std::pair<GameObject*, size_t>> todo;
        for (GameObject* o : made_)
            if (!o->parent()) todo.emplace_back(o, 1);
        while (!todo.empty()) {
            auto [o, depth] = todo.back();
            todo.pop_back();
            if (depth > kMaxSceneDepth) {
                tooDeep(*o);
                return;
            }
            for (GameObject* c : o->children()) todo.emplace_back(c, depth + 1);
        }
    }

    // Both the parent walk and checkDepth can find the same excess, so the flag limits it to one
    // error per file.
    void tooDeep(const GameObject& o) {
        if (deepReported_) return;
        deepReported_ = true;
        ctx_.object = o.name;
        ctx_.error("objects nest deeper than the limit of " + std::to_string(kMaxSceneDepth) + " levels");
        ctx_.object.clear();
    }

    void discard() {
        // Discarding a root frees its children too: keep each object's liveness to skip them.
        std::vector<std::pair<GameObject*, std::shared_ptr<Liveness>>> made;
        for (GameObject* o : made_) made.emplace_back(o, o->life());
        // The liveness handles were taken before anything was freed, so they can still be read
        // when the object is gone. life->alive must be tested before o->parent(), which would
        // otherwise touch a freed child.
        for (auto& [o, life] : made)
            if (life->alive && !o->parent()) world_.discardDetached(*o);
        made_.clear();
    }

    std::vector<std::string>& errors() { return ctx_.errors; }
    void fail(const std::string& why) { ctx_.error(why); }

  private:
    // Makes one object and, recursively, those under its "children"; the recursion is bounded
    // because the text was parsed under a depth limit. A bad member is reported and the rest is
    // still read.
    void makeObject(const Json& j, GameObject* parent) {
        if (!j.is_object()) {
            ctx_.error("an object must be a record, got " + jsonKind(j));
            return;
        }
        std::string name = "GameObject";
        // Set before the name is read, so an error about the name itself has an object to point
        // to.
        ctx_.object = name;
        if (j.contains("name")) {
            if (j["name"].is_string())
                name = j["name"].get<std::string>();
            else
                ctx_.error("object name must be a text, got " + jsonKind(j["name"]));
        }
        ctx_.object = name;
        // The mere presence of "rect" decides what is created; whether its value is usable is
        // checked later by readRect.
        bool rect = j.contains("rect");
        GameObject& o = world_.createDetached(name, rect);
        // Recorded before any member is read, so that discard() finds the object whatever fails
        // afterwards.
        made_.push_back(&o);
        static const char* known[] = {"id",     "name",      "tag",  "layer",      "active",
                                      "parent", "transform", "rect", "components", "children"};
        // Unknown members are errors, so a misspelled "compnents" fails the file instead of
        // silently dropping the components.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) ctx_.error("unknown object member \"" + it.key() + "\"");
        }
        if (j.contains("id")) {
            long long id = 0;
            // nlohmann parses 3.0 as a floating-point number, so it is refused here just like a
            // text.
            if (!j["id"].is_number_integer() || !wholeNumber(j["id"], id)) {
                ctx_.error("id must be a whole number, got " + excerptOf(j["id"]));
            } else {
                // emplace keeps the first object under a repeated id; the error then fails the
                // file.
                if (!ctx_.ids.emplace(id, &o).second) ctx_.error("duplicate object id " + std::to_string(id));
            }
        }
        if (j.contains("tag")) {
            if (j["tag"].is_string())
                o.tag = j["tag"].get<std::string>();
            else
                ctx_.error("tag must be a text");
        }
        if (j.contains("layer")) FieldIO<int>::read(j["layer"], o.layer, ctx_);
        if (j.contains("active")) {
            bool active = true;
            if (FieldIO<bool>::read(j["active"], active, ctx_)) o.setActive(active);
        }
        if (parent) o.setParent(parent, false);
        // A null parent means the same as none. An id is only noted here, because the object it
        // names may not have been made yet.
        if (j.contains("parent") && !j["parent"].is_null()) {
            if (parent)
                ctx_.error("an object nested under \"children\" cannot name a parent");
            else if (long long id = 0; !j["parent"].is_number_integer() || !wholeNumber(j["parent"], id))
                ctx_.error("parent must be an object id, got " + excerptOf(j["parent"]));
            else
                parentIds_.emplace_back(&o, id);
        }
        if (j.contains("transform")) readTransform(j["transform"], o.transform());
        if (rect) readRect(j["rect"], *o.rectTransform());
        if (j.contains("components")) {
            if (!j["components"].is_array()) {
                ctx_.error("components must be a list");
            } else {
                for (const Json& c : j["components"]) makeComponent(c, o);
            }
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) {
                ctx_.error("children must be a list");
            } else {
                // Children come last because a nested call clears ctx_.object before returning; an
                // error about this object raised after that would carry no name.
                for (const Json& c : j["children"]) makeObject(c, &o);
            }
        }
        ctx_.object.clear();
    }

    // Members that are absent leave the transform's current values alone. Each is read under its
    // own field name, so an error points to, say, "transform.scale".
    void readTransform(const Json& t, Transform& tr) {
        if (!t.is_object()) {
            ctx_.error("transform must be a record");
            return;
        }
        for (auto it = t.begin(); it != t.end(); ++it) {
            ctx_.field = "transform." + it.key();
            if (it.key() == "position")
                FieldIO<Vector3>::read(it.value(), tr.localPosition, ctx_);
            else if (it.key() == "rotation")
                FieldIO<Quaternion>::read(it.value(), tr.localRotation, ctx_);
            else if (it.key() == "scale")
                FieldIO<Vector3>::read(it.value(), tr.localScale, ctx_);
            else
                ctx_.error("unknown transform member");
        }
        ctx_.field.clear();
    }

    void readRect(const Json& r, RectTransform& rt) {
        if (!r.is_object()) {
            ctx_.error("rect must be a record");
            return;
        }
        for (auto it = r.begin(); it != r.end(); ++it) {
            ctx_.field = "rect." + it.key();
            const std::string& k = it.key();
            if (k == "anchorMin")
                FieldIO<Vector2>::read(it.value(), rt.anchorMin, ctx_);
            else if (k == "anchorMax")
                FieldIO<Vector2>::read(it.value(), rt.anchorMax, ctx_);
            else if (k == "anchor") {
                // Shorthand for a point anchor: [0.5, 1] would set both corners to it. Members
                // apply in iteration order, so when anchorMin or anchorMax is given as well, the
                // one visited last wins. A failed read leaves anchorMax as it was.
                if (FieldIO<Vector2>::read(it.value(), rt.anchorMin, ctx_)) rt.anchorMax = rt.anchorMin;
            } else if (k == "pivot")
                FieldIO<Vector2>::read(it.value(), rt.pivot, ctx_);
            else if (k == "position")
                FieldIO<Vector2>::read(it.value(), rt.anchoredPosition, ctx_);
            else if (k == "size")
                FieldIO<Vector2>::read(it.value(), rt.sizeDelta, ctx_);
            else if (k == "rotation")
                FieldIO<Quaternion>::read(it.value(), rt.localRotation, ctx_);
            else if (k == "scale")
                FieldIO<Vector3>::read(it.value(), rt.localScale, ctx_);
            else
                ctx_.error("unknown rect member");
        }
        ctx_.field.clear();
    }

    // Creates and attaches one component but only queues its fields. An unknown type is reported
    // and skipped, so the remaining components are still checked.
    void makeComponent(const Json& c, GameObject& o) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx_.error("a component needs a \"type\" text");
            return;
        }
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = world_.registry().find(typeName);
        if (!type) {
            ctx_.error("unknown component type \"" + typeName + "\"");
            return;
        }
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
                ctx_.error("unknown component member \"" + it.key() + "\" of " + typeName);
        }
        auto made = type->create();
        // Ownership moves to the object when the component is attached, so this plain pointer is
        // kept for the queued fields.
        Component* comp = made.get();
        if (c.contains("enabled")) {
            // Only a Behaviour can be switched on or off; "enabled" on another kind of component
            // is an error even when it is true.
            auto* b = dynamic_cast<Behaviour*>(comp);
            bool en = true;
            if (!b)
                ctx_.error(typeName + " has no enabled flag");
            else if (FieldIO<bool>::read(c["enabled"], en, ctx_))
                b->setEnabled(en);
        }
        // The object is detached, so attaching runs no hook.
        o.attachComponent(std::move(made), type);
        if (c.contains("fields")) {
            if (!c["fields"].is_object())
                ctx_.error("fields of " + typeName + " must be a record");
            else
                pending_.push_back({comp, type, &c["fields"], o.name});
        }
    }

    // Runs after linking, once per component with fields. An unknown field is reported and the
    // others are still read.
    void applyFields(const PendingFields& p) {
        ctx_.object = p.objectName;
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            ctx_.field = p.type->name + "." + it.key();
            const FieldDef<Component>* def = p.type->field(it.key());
            if (!def) {
                ctx_.error("unknown field");
                continue;
            }
            def->read(*p.component, it.value(), ctx_);
        }
        ctx_.field.clear();
        ctx_.object.clear();
    }

    World& world_;
    SceneLoadContext ctx_;
    // Every object this builder created, nested ones included, in creation order. Roots are picked
    // from it, and discard() cleans up by it.
    std::vector<GameObject*> made_;
    // Children with the parent id they asked for, linked in file order once all objects exist.
    std::vector<std::pair<GameObject*, long long>> parentIds_;
    std::vector<PendingFields> pending_;
    bool deepReported_ = false;
};

// Templates load while a scene's fields are read, and may name templates in turn.
int templateNesting = 0;

}  // namespace

// Fills `out` only on success. Messages are appended to `errors`, so what the caller already had
// there is kept.
bool buildObjects(World& world, const std::string& text, const std::string& file, BuiltObjects& out,
                  std::vector<std::string>& errors) {
    // The count is the number of builds in progress. Were the limit 3, a scene and two templates
    // nested in it would build, and a third level of template would be refused. This bounds long
    // chains of distinct templates, which the self-reference check in Resources::load does not
    // catch.
    if (templateNesting >= kMaxTemplateNesting) {
        errors.push_back(file + ": templates name templates deeper than the limit of " +
                         std::to_string(kMaxTemplateNesting));
        return false;
    }
    bool tooDeep = false;
    // The limit applies while parsing, so makeObject never recurses over a deeper document.
    Json doc = json::parseWithin<Json>(text, kMaxSceneDepth, tooDeep);
    if (tooDeep) {
        errors.push_back(file + ": lists and records nest deeper than the limit of " +
                         std::to_string(kMaxSceneDepth) + " levels");
        return false;
    }
    if (doc.is_discarded()) {
        errors.push_back(file + ": not valid JSON");
        return false;
    }
    Builder b(world, file);
    BuiltObjects built;
    bool ok = false;
    {
        // The destructor lowers the count however the block is left, so a throwing build cannot
        // leave it raised for later loads.
        struct Nest {
            Nest() { ++templateNesting; }
            ~Nest() { --templateNesting; }
        } nest;
        try {
            ok = b.build(doc, built);
        } catch (const std::exception& e) {
            // A reader that throws still fails only this file, with the object it was on.
            b.fail(e.what());
        }
    }
    if (!ok) {
        for (auto& e : b.errors()) errors.push_back(e);
        // Only this builder's own objects go; templates that finished loading during the build
        // stay in the Resources cache.
        b.discard();
        return false;
    }
    out = std::move(built);
    return true;
}

}  // namespace engine
