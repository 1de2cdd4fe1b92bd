// Colours and image files for the data generators.
#pragma once

#include <string>
#include <vector>

struct Rgb {
  unsigned char r = 0, g = 0, b = 0;
};

// "RRGGBB", "#RRGGBB", or a 12-bit Amiga colour "0xRGB" (each nibble x 17).
bool parse_colour(const std::string& text, Rgb& out);
// Colours separated by commas; false on any bad entry.
bool parse_colour_list(const std::string& text, std::vector<Rgb>& out);
// The colour at t (0..1) along evenly spaced stops.
Rgb gradient_at(const std::vector<Rgb>& stops, double t);

bool write_bytes(const std::string& path, const std::vector<unsigned char>& bytes);
bool read_bytes(const std::string& path, std::vector<unsigned char>& bytes);
bool write_png_rgba(const std::string& path, int width, int height, const unsigned char* rgba);
