/*
 * Registers the chapter list component under the name of its class.
 */
#include "shell/chapters/register_chapters.h"

#include "shell/chapters/chapter_load.h"

void registerChaptersComponents(engine::Registry& r) {
    r.add<chapterLoad>("chapterLoad");
}
