/*
 * Closing destroys the whole object that carries the component, not just the component.
 */
#include "play/session/notice_panel.h"

#include "engine/core/world.h"

void NoticePanel::Close() {
    world().destroy(gameObject());
}
