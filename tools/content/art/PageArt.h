#pragma once
// The large pictures of the pages: the lesson tabs (selected and not) and their label icons, the
// strip behind the tabs, the grade page's background and title, the name-tag frame, the game
// pages' top bar and the page-flip shadow.
#include <cairo.h>

namespace Content {

class PageArt {
public:
    static void Tab(cairo_t* cr, double w, double h, int content, bool selected);
    static void TabLabel(cairo_t* cr, double w, double h, int content);
    static void Header(cairo_t* cr, double w, double h);
    static void SplashLogo(cairo_t* cr, double w, double h, int year);
    static void GradeBackground(cairo_t* cr, double w, double h);
    static void GradeTitle(cairo_t* cr, double w, double h, int year);
    static void NameTagFrame(cairo_t* cr, double w, double h);
    static void TopBar(cairo_t* cr, double w, double h);
    static void PageFlipShadow(cairo_t* cr, double w, double h);
};

}  // namespace Content
