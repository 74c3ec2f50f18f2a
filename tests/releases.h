// The releases as the tests expect them, written out apart from the
// program's own table so that a slip in either shows.
#pragma once

struct expected_release {
    unsigned long long size;
    const char *label;
};

inline constexpr expected_release releases[] = {
    {555439, " DOOM I v1.4reg"},
    {579187, " DOOM I v?.??"},
    {580391, " DOOM I v1.2reg"},
    {686921, " DOOM II v1.666reg"},
    {687001, " DOOM I or DOOM II v1.666reg"},
    {709865, " DOOM I v1.8reg"},
    {709905, " DOOM I v1.9reg/DOOM II v1.9reg"},
    {715493, " The Ultimate DOOM v1.9"},
    {717239, " Heretic v1.0share/reg"},
    {931829, " Hexen v1.0"},
};
