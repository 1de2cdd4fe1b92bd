// The Delta Music period tables: 0, the periods from 6848 down to 113 (the
// 1.0 table lacks 1016), then 113 repeated to the table's end.
#pragma once

template <int COUNT>
struct DeltamusicPeriods {
  int v[COUNT];
  explicit DeltamusicPeriods(bool with_1016) : v{} {
    static const int SCALE[] = {6848, 6464, 6096, 5760, 5424, 5120, 4832, 4560, 4304, 4064, 3840, 3616, 3424,
                                3232, 3048, 2880, 2712, 2560, 2416, 2280, 2152, 2032, 1920, 1808, 1712, 1616,
                                1524, 1440, 1356, 1280, 1208, 1140, 1076, 1016, 960,  904,  856,  808,  762,
                                720,  678,  640,  604,  570,  538,  508,  480,  452,  428,  404,  381,  360,
                                339,  320,  302,  285,  269,  254,  240,  226,  214,  202,  190,  180,  170,
                                160,  151,  143,  135,  127,  120,  113};
    int n = 1;
    for (int p : SCALE)
      if (with_1016 || p != 1016) v[n++] = p;
    while (n < COUNT) v[n++] = 113;
  }
};
