// VRoomImp: the common base of the table window's components (play table, chat, show boards,
// person list): each hosts an outside control that the table window's host creates.
#pragma once

#include <cstdint>

class IRoomHost;

class VRoomImp {
public:
    virtual ~VRoomImp() = default;
    virtual void ApplySkin() {}
    virtual void ReapplySkin() {}
    // Creates the component's control through the host; 1 on success, 0 on failure.
    virtual int Create(IRoomHost& host) = 0;
    virtual void Move(int x, int y, int cx, int cy) = 0;
    virtual int16_t GetState() { return 0; }
};
