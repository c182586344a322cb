#pragma once
// The tuning of the lobby's gyroscope view control.
namespace client {

struct SetUp {
    float sensitivity = 3;
    float minRotate = 1;
    float Speed_Horizontal = 0.5f;
    float Speed_Vertical = 0.25f;
    float maxHorizontal = 5;
    float maxVertical = 0;
    float stopTime = 2;
    float returnSpeed = 1;
};

}  // namespace client
