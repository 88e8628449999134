#pragma once

class VeskCallBack;

// What a tab scene may ask of the scene holding it (the root scene) besides the shell events it
// sends up: another tab, and the receivers of the host's purchase and video-advertisement
// call-backs (none: nullptr).
class VeskTabHost {
public:
    virtual ~VeskTabHost() = default;
    virtual void changeSceneFromChild(int number) = 0;
    virtual void setPurchaseEventCallBackForChild(VeskCallBack* receiver) = 0;
    virtual void setAdMovieEventCallBackForChild(VeskCallBack* receiver) = 0;
};
