#pragma once
// The grade's character: ぴよ, a round yellow chick with a red school cap's tuft, drawn in every
// pose the screens use. Faces right (it walks to the right along a progress bar).
#include <cairo.h>

namespace Content {

struct ChickPose {
    double bob = 0.0;         // body raised (units of the picture's size, up)
    double lean = 0.0;        // radians, forward is positive
    double squash = 0.0;      // > 0 flattens (landing), < 0 stretches (jumping)
    double frontFoot = 0.0;   // foot swing, −1 back … +1 forward
    double backFoot = 0.0;
    double footLift = 0.0;    // how far the feet leave the ground (units of size)
    double frontWing = 0.0;   // radians, raised is positive
    double backWing = 0.0;
    bool happyEyes = false;   // closed ^ ^ eyes
    bool openMouth = false;
    bool sparkles = false;
    double shadowScale = 1.0;
    // The highest bob of the pose's clip: the chick is drawn small enough for it to stay inside
    // the picture, and the same size in every frame of the clip.
    double headroom = 0.07;
};

class CharaArt {
public:
    // The chick in a pose, filling a w × h picture (units).
    static void Draw(cairo_t* cr, double w, double h, const ChickPose& pose);

    static ChickPose Stand();
    static ChickPose Run(int frame);      // 4 frames
    static ChickPose Cheer();
    static ChickPose Encourage();  // one wing raised: "you can do it", after a wrong answer
    static ChickPose Loading(int frame);  // 8 frames of a hop
};

}  // namespace Content
