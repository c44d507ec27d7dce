#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace kit::labelling {

// Shows or hides an object the member needs; an unset field is one error line naming it.
void showRequired(const engine::Component& who, const engine::Ref<engine::GameObject>& object,
                  const char* field, bool visible);
// Shows or hides an object the member uses only when the scene sets it.
void showOptional(const engine::Ref<engine::GameObject>& object, bool visible);

// Enables a behaviour the win effect frees; an unset one is skipped with one warning naming it.
void enableOrWarn(const engine::Component& who, engine::Behaviour* behaviour, const char* field);

// The grade 7 win panel's sentence, "You have successfully completed ", ends with the chapter's name
// as the scene's result poster has it. Call after the panel manager's starttut().
void completeWinSentence(const engine::Ref<engine::GameObject>& winPanel);

// Warns once per component and field that a reference is not set.
void warnUnset(const engine::Component& who, const char* field);

// The number of pieces whose lock is set, counted from zero; unset entries are one error line each
// time and count as unsnapped.
template <class Piece>
int countSnapped(const engine::Component& who, const std::vector<engine::Ref<Piece>>& pieces) {
    int n = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (const Piece* p = pieces[i].get()) {
            if (p->hassnaped) ++n;
        } else {
            warnUnset(who, ("allcheck[" + std::to_string(i) + "]").c_str());
        }
    }
    return n;
}

}  // namespace kit::labelling
