#pragma once
// The headless driver's commands for the writing surfaces, for the game scripts:
//
//   stroke-in NAME u,v u,v …   a finger through points of the unit box of the object's rectangle
//                              (0,0 its top-left corner, 1,1 its bottom-right; points outside the
//                              box are outside the object), one point per frame
//   write NAME TEXT            writes each character of TEXT finger-like from the shipped stroke
//                              data (kanji of the grade, hiragana), one point per frame, filling
//                              about 80 % of the surface (of its largest centred square); each
//                              character waits until the surface has had the one before judged
//   write-part NAME KANJI FIRST LAST
//                              strokes FIRST…LAST (from 1) of KANJI as write writes them, with no
//                              wait for a judgement (a kanji written in parts, or half of it)
//   trace [wrong-start|overshoot|leave|zigzag|tap|half]
//                              traces the practice surface's current guide step along its centre
//                              line (straight from its start marker to its end marker where the
//                              guide has none), or makes that mistake: start outside the start
//                              area, run on past the end area, leave the surface on the way,
//                              zigzag from the start marker to the end marker, tap halfway between
//                              the markers, lift halfway along the line
//
// NAME "@writing" is the writing surface that takes input now (the front-most active one).
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterHandwriteCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
