#pragma once
// The small pictures that tell the child how it went: the flower circle (花丸) and the grey cross,
// the cleared, pinned and question signs, the practice flags (tries 1–4), the lesson flags of the
// goal popup, the medals and the test-progress rings.
#include <cairo.h>

namespace Content {

class MarkArt {
public:
    static void FlowerCircle(cairo_t* cr, double w, double h);
    static void WrongCross(cairo_t* cr, double w, double h);
    static void ClearedSign(cairo_t* cr, double w, double h);
    static void PinnedSign(cairo_t* cr, double w, double h);
    static void QuestionMark(cairo_t* cr, double w, double h);
    static void PracticeFlag(cairo_t* cr, double w, double h, int tries);
    static void LessonFlag(cairo_t* cr, double w, double h, int lesson);
    // 0 none, 1 bronze, 2 silver, 3 gold.
    static void Medal(cairo_t* cr, double w, double h, int rank);
    // `answered` of 20 problems done.
    static void TestProgress(cairo_t* cr, double w, double h, int answered);
    // A push pin, shared with the pin buttons.
    static void Pin(cairo_t* cr, double cx, double cy, double size, bool pinned);
};

}  // namespace Content
