// Every map's water in the map notation, entry by entry, with its number
// of entries and of distinct cells.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lq::maze {

struct AuthoredWater {
  std::int64_t id;
  std::string_view list;
  std::size_t entries;
  std::size_t distinct;
};

inline constexpr std::array<AuthoredWater, 30> kAuthoredWater = {{
    {1, "c8 r0-19; c16 r4-23; c24 r0-19; c32 r4-23", 80, 80},
    {2, "c0-39 r0-7; c0-39 r16-23; c10-11 r10-13; c20-21 r10-13; c30-31 r10-13", 664, 664},
    {3,
     "c0-39 r8 except c5 r8, c15 r8, c25 r8, c35 r8; "
     "c0-39 r16 except c5 r16, c15 r16, c25 r16, c35 r16",
     72, 72},
    {4,
     "c12-28 r8 except c20 r8; c12-28 r16 except c20 r16; c12 r8-16 except c12 r12; "
     "c28 r8-16 except c28 r12",
     48, 44},
    {5,
     "c4-6 r3-5; c14-16 r7-9; c24-26 r3-5; c34-36 r7-9; c9-11 r14-16; c19-21 r18-20; "
     "c29-31 r14-16; c4-6 r19-21; c34-36 r18-20",
     81, 81},
    {6,
     "c4 r0-5; c8-23 r4; c12 r4-11; c4-11 r8; c20 r0-11; c16-27 r12; c28 r4-11; "
     "c32-39 r8; c4-15 r16; c24-35 r16; c8 r16-23; c36 r12-19; c16-23 r18",
     126, 123},
    {7,
     "c20 r0-23 except c20 r3, c20 r10-14, c20 r20; "
     "c0-39 r12 except c6 r12, c14 r12, c20 r12, c26 r12, c34 r12",
     52, 52},
    {8,
     "c4-35 r2 except c33-35 r2; c4-35 r21 except c5-7 r21; "
     "c4 r2-21 except c4 r18-20; c35 r2-21 except c35 r2; c8-31 r6 except c8-10 r6; "
     "c8-31 r17 except c29-31 r17; c8 r6-17 except c8 r6; "
     "c31 r6-17 except c31 r14-17; c12-27 r10 except c12-14 r10; "
     "c12-27 r13 except c25-27 r13",
     181, 176},
    {9, "c20 r0-23 except c20 r6, c20 r12, c20 r18", 21, 21},
    {10, "c18-21 r10-13", 16, 16},
    {11,
     "c6-7 r0-1; c8-9 r2-3; c10-11 r4-5; c16-17 r10-11; c18-19 r12-13; c20-21 r14-15; "
     "c26 r0-2; c27 r3-5; c28 r6-8; c31 r15-17; c32 r18-20; c33 r21-23; c2-3 r20-21; "
     "c4-5 r18-19; c6-7 r16-17; c12-13 r10-11; c14-15 r8-9; c16-17 r6-7",
     66, 66},
    {12,
     "c17-22 r9-10 except c19-20 r9; c17-22 r13-14 except c19-20 r13; "
     "c17-18 r9-14 except c17 r11-12; c21-22 r9-14 except c21 r11-12; c10 r0-9; "
     "c30 r0-9; c10 r17-23; c30 r17-23",
     74, 58},
    {13,
     "c4-35 r2 except c19-21 r2; c4-35 r21 except c19-21 r21; "
     "c4 r2-21 except c4 r11-13; c35 r2-21 except c35 r11-13; "
     "c10-29 r6 except c19-21 r6; c10-29 r17 except c19-21 r17; "
     "c10 r6-17 except c10 r11-13; c29 r6-17 except c29 r11-13; "
     "c16-23 r10 except c19-21 r10; c16-23 r13 except c16 r13, c19-21 r13, c23 r13; "
     "c16 r10; c23 r10",
     154, 144},
    {14,
     "c0-15 r0-4; c0-12 r5-7; c0-9 r8-10; c24-39 r0-4; c27-39 r5-7; c30-39 r8-10; "
     "c0-15 r19-23; c0-12 r16-18; c0-9 r13-15; c24-39 r19-23; c27-39 r16-18; "
     "c30-39 r13-15",
     596, 596},
    {15,
     "c4-6 r2-4; c11-13 r2-4; c18-20 r2-4; c25-27 r2-4; c32-34 r2-4; c4-6 r8-10; "
     "c11-13 r8-10; c18-20 r8-10; c25-27 r8-10; c32-34 r8-10; c4-6 r14-16; "
     "c11-13 r14-16; c18-20 r14-16; c25-27 r14-16; c32-34 r14-16; c4-6 r20-22; "
     "c11-13 r20-22; c18-20 r20-22; c25-27 r20-22; c32-34 r20-22",
     180, 180},
    {16,
     "c5-11 r4-5; c5-6 r4-10; c28-34 r4-5; c33-34 r4-10; c5-11 r18-19; c5-6 r13-19; "
     "c28-34 r18-19; c33-34 r13-19; c16-23 r9 except c19-21 r9; "
     "c16-23 r14 except c19-21 r14; c16 r9-14 except c16 r11-13; "
     "c23 r9-14 except c23 r11-13",
     128, 108},
    {17,
     "c0-39 r5; c0-39 r18; c6 r5-10; c18 r5-10; c30 r5-10; c12 r13-18; c24 r13-18; "
     "c36 r13-18",
     116, 110},
    {18,
     "c6-7 r3-8; c6-11 r3; c32-33 r3-8; c28-33 r3; c6-7 r15-20; c6-11 r20; "
     "c32-33 r15-20; c28-33 r20; c18-21 r8-9; c18-21 r14-15",
     88, 80},
    {19, "c4-39 r3; c0-35 r7; c4-39 r11; c0-35 r15; c4-39 r19", 180, 180},
    {20,
     "c10 r0-23 except c10 r4-6, c10 r14-16; c20 r0-23 except c20 r8-10, c20 r18-20; "
     "c30 r0-23 except c30 r4-6, c30 r14-16",
     54, 54},
    {21,
     "c0-39 r8 except c5-7 r8, c19-21 r8, c33-35 r8; "
     "c0-39 r16 except c5-7 r16, c19-21 r16, c33-35 r16; "
     "c13 r0-23 except c13 r3-5, c13 r11-13, c13 r19-21; "
     "c27 r0-23 except c27 r3-5, c27 r11-13, c27 r19-21",
     92, 88},
    {22,
     "c8-31 r4 except c14-16 r4, c24-26 r4; c8-31 r19 except c19-21 r19; "
     "c8 r4-19 except c8 r10-12; c31 r4-19 except c31 r10-12; "
     "c14-25 r8 except c19-21 r8; c14-25 r15 except c19-21 r15; "
     "c14 r8-15 except c14 r11-13; c25 r8-15 except c25 r11-13",
     93, 85},
    {23,
     "c2-5 r1-4; c10-14 r1-3; c19-22 r1-4; c27-31 r0-2; c35-38 r1-4; c5-9 r8-10; "
     "c14-17 r7-10; c22-26 r8-10; c31-34 r7-10; c2-5 r14-16; c10-14 r13-16; "
     "c19-22 r14-16; c27-31 r13-16; c35-38 r14-16; c5-9 r20-22; c14-17 r19-22; "
     "c22-26 r20-22; c31-34 r19-22",
     278, 278},
    {24,
     "c18-21 r10-13 except c19-21 r10, c19-21 r13; c20 r0-9 except c20 r3-5; "
     "c20 r14-23 except c20 r18-20; c0-17 r12 except c7-9 r12; "
     "c22-39 r12 except c31-33 r12; c14 r8; c12 r7; c10 r6; c8 r5; c25 r8; c27 r7; "
     "c29 r6; c31 r5; c14 r16; c12 r17; c10 r18; c8 r19; c25 r16; c27 r17; c29 r18; "
     "c31 r19",
     70, 70},
    {25,
     "c0-39 r9-14 except c6-8 r9-14, c19-21 r9-14, c32-34 r9-14; c12-15 r2-4; "
     "c28-31 r2-4; c12-15 r18-20; c28-31 r18-20",
     234, 234},
    {26,
     "c0-39 r0-5 except c19-21 r0-5; c0-39 r18-23 except c19-21 r18-23; "
     "c0-5 r6-17 except c0-5 r10-12; c34-39 r6-17 except c34-39 r10-12; "
     "c18-21 r10-13",
     568, 568},
    {27,
     "c4-35 r3 except c33-35 r3; c4-35 r6 except c4-6 r6; c4-35 r9 except c33-35 r9; "
     "c4-35 r12 except c4-6 r12; c4-35 r15 except c33-35 r15; "
     "c4-35 r18 except c4-6 r18; c4-35 r21 except c33-35 r21",
     203, 203},
    {28,
     "c19-21 r0-23 except c19-21 r3-5, c19-21 r18-20; "
     "c0-39 r10-12 except c7-9 r10-12, c31-33 r10-12; c5-8 r4-6; c31-34 r4-6; "
     "c5-8 r17-19; c31-34 r17-19",
     204, 195},
    {29,
     "c2-37 r1 except c19-21 r1; c2-37 r22 except c19-21 r22; "
     "c2 r1-22 except c2 r10-12; c37 r1-22 except c37 r10-12; "
     "c8-31 r5 except c12-14 r5; c8-31 r18 except c26-28 r18; "
     "c8 r5-18 except c8 r14-16; c31 r5-18 except c31 r7-9; "
     "c15-24 r9 except c19-21 r9; c15-24 r14 except c19-21 r14; "
     "c15 r9-14 except c15 r11-13; c24 r9-14 except c24 r11-13",
     188, 176},
    {30,
     "c0-39 r4 except c3-5 r4, c11-13 r4, c19-21 r4, c27-29 r4, c35-37 r4; "
     "c0-39 r8 except c3-5 r8, c11-13 r8, c27-29 r8, c35-37 r8; "
     "c0-39 r12 except c3-5 r12, c11-13 r12, c19-21 r12, c27-29 r12, c35-37 r12; "
     "c0-39 r16 except c3-5 r16, c11-13 r16, c19-21 r16, c27-29 r16, c35-37 r16; "
     "c0-39 r20 except c3-5 r20, c11-13 r20, c19-21 r20, c27-29 r20, c35-37 r20; "
     "c8 r0-23 except c8 r1-3, c8 r9-11, c8 r13-15, c8 r21-23; "
     "c16 r0-23 except c16 r1-3, c16 r5-7, c16 r13-15, c16 r17-19; "
     "c24 r0-23 except c24 r1-3, c24 r9-11, c24 r13-15, c24 r21-23; "
     "c32 r0-23 except c32 r5-7, c32 r9-11, c32 r17-19, c32 r21-23",
     176, 156},
}};

}  // namespace lq::maze
