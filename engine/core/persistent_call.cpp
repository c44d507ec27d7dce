/*
 * Runs, loads and copies the call lists that scene data attaches to events.
 * FieldIO<CallList>::read resolves the target of an entry and checks that the operation exists
 * there, so a misspelt name is reported at load and not when the event fires. invoke then sends an
 * entry to the registry if its target is a component, or to setActive if it is an object. copy
 * retargets references, so the list of a copied template acts on the copies.
 */
#include "engine/core/persistent_call.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

// An object entry is handled here because registered operations belong to components. An entry
// with neither reference set does nothing.
void CallList::invoke(const Value& eventValue) const {
    // Copy: a call may change the list it belongs to.
    auto entries = calls;
    for (const PersistentCall& call : entries) {
        const Value& arg = call.useEventValue ? eventValue : call.argument;
        if (call.component) {
            Component& target = *call.component;
            guarded(target, ("the call " + call.operation).c_str(), [&] {
                auto step = target.world().registry().call(target, call.operation, arg);
                if (step) {
                    // A timed operation hands back a step that still has to be started, and a
                    // Behaviour is what can host it. For another kind of component the step is
                    // dropped at the end of this block.
                    if (auto* b = dynamic_cast<Behaviour*>(&target)) b->startStep(std::move(*step));
                }
            });
        } else if (call.object) {
            GameObject& target = *call.object;
            guarded(target, ("the call " + call.operation).c_str(), [&] {
                if (call.operation == "SetActive")
                    target.setActive(detail::toBool(arg));
                else
                    throw std::invalid_argument("objects take only SetActive, not \"" + call.operation +
                                                "\"");
            });
        }
    }
}

namespace {
// The order of the tests decides the stored type: is_number also holds for integers, so the
// integer case comes first, and 3 is stored as an int but 3.0 as a float. out is left untouched
// when this returns false.
bool readLiteral(const Json& j, Value& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = std::monostate{};
    } else if (j.is_boolean()) {
        out = j.get<bool>();
    } else if (j.is_number_integer()) {
        int whole = 0;
        if (!wholeNumber(j, whole)) {
            ctx.error("a whole-number call argument must fit an int, got " + excerptOf(j));
            return false;
        }
        out = whole;
    } else if (j.is_number()) {
        float real = 0.f;
        if (!realNumber(j, real)) {
            ctx.error("a call argument must be a number in range, got " + excerptOf(j));
            return false;
        }
        out = real;
    } else if (j.is_string()) {
        out = j.get<std::string>();
    } else if (j.is_object() && (j.contains("ref") || j.contains("resource"))) {
        bool ok = true;
        if (j.contains("component")) {
            Component* c = readComponentRef(
                j, ctx, typeid(Component), [](const Component*) { return true; }, ok);
            if (ok) out = Ref<Component>(c);
        } else {
            GameObject* o = readObjectRef(j, ctx, ok);
            if (ok) out = Ref<GameObject>(o);
        }
        return ok;
    } else {
        ctx.error("unsupported call argument " + excerptOf(j));
        return false;
    }
    return true;
}
}  // namespace

bool FieldIO<CallList>::read(const Json& j, CallList& out, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.error("expected a list of calls, got " + jsonKind(j));
        return false;
    }
    // Entries gather in a local list, so a failed read leaves out as it was. The loop goes on
    // after a bad entry to report problems in later ones during the same load.
    CallList list;
    bool ok = true;
    for (const Json& e : j) {
        if (!e.is_object() || !e.contains("target") || !e.contains("op") || !e["op"].is_string()) {
            ctx.error("a call needs \"target\" and \"op\": " + excerptOf(e));
            ok = false;
            continue;
        }
        PersistentCall call;
        call.operation = e["op"].get<std::string>();
        const Json& target = e["target"];
        bool found = true;
        if (target.is_object() && target.contains("component")) {
            Component* c = readComponentRef(
                target, ctx, typeid(Component), [](const Component*) { return true; }, found);
            // A null component without an error is accepted: the entry stays in the list without a
            // target and invoke passes over it.
            if (found && c) {
                if (!ctx.registry().hasOp(*c, call.operation)) {
                    ctx.error("component " + c->typeName() + " has no operation \"" + call.operation + "\"");
                    found = false;
                }
                call.component = Ref<Component>(c);
            }
        } else {
            GameObject* o = readObjectRef(target, ctx, found);
            if (found && call.operation != "SetActive") {
                ctx.error("a call on an object must be SetActive, not \"" + call.operation + "\"");
                found = false;
            }
            call.object = Ref<GameObject>(o);
        }
        if (e.contains("arg") && !readLiteral(e["arg"], call.argument, ctx)) found = false;
        if (e.contains("dynamic")) {
            if (e["dynamic"].is_boolean()) {
                call.useEventValue = e["dynamic"].get<bool>();
            } else {
                ctx.error("a call's \"dynamic\" must be true or false, got " + jsonKind(e["dynamic"]));
                found = false;
            }
        }
        ok = ok && found;
        list.calls.push_back(std::move(call));
    }
    if (ok) out = std::move(list);
    return ok;
}

void FieldIO<CallList>::copy(const CallList& from, CallList& to, CopyContext& ctx) {
    // The target is cleared before the source is read, so the two must be different lists.
    to.calls.clear();
    for (const PersistentCall& c : from.calls) {
        PersistentCall n = c;
        // References into the copied template move to the copies; those to objects outside it are
        // not in the map and stay as they are. A button that hides its own panel thus hides the
        // copied panel, not the template's.
        n.object = Ref<GameObject>(ctx.remap(c.object.get()));
        n.component = Ref<Component>(ctx.remap(c.component.get()));
        if (auto* o = std::get_if<Ref<GameObject>>(&c.argument))
            n.argument = Ref<GameObject>(ctx.remap(o->get()));
        if (auto* k = std::get_if<Ref<Component>>(&c.argument))
            n.argument = Ref<Component>(ctx.remap(k->get()));
        to.calls.push_back(std::move(n));
    }
}

}  // namespace engine
