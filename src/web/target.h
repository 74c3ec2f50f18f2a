// What the front end needs to know of the web page: its longest path.
#pragma once

// The page hands over the file's own name, which browsers keep short; a
// longer one is refused as on every system.
constexpr unsigned path_max = 1023;
constexpr unsigned path_size = path_max + 1;
// What path_max counts, as the refusal names it: the name's bytes of UTF-8.
constexpr char path_unit[] = "bytes";
