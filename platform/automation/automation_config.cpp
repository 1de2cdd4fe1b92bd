// Parser of the REMAKE_AUTOMATION variable.
#include "remake_automation.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(sep, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// Decimal or 0x hexadecimal, optionally negative; the whole string must be a
// number, without blanks before it (which strtol would pass over) or after it.
bool parse_int(const std::string& text, int* value) {
  if (text.empty() || std::isspace((unsigned char)text[0])) return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || v < -2147483647L || v > 2147483647L) return false;
  *value = (int)v;
  return true;
}

bool parse_positive(const std::string& text, int* value) { return parse_int(text, value) && *value > 0; }

// Client coordinates: what a mouse message's 16-bit fields carry.
bool parse_coordinate(const std::string& text, int* value) {
  return parse_int(text, value) && *value >= -32768 && *value <= 32767;
}

bool parse_input(const std::string& item, AutomationInput* in, std::string* error) {
  std::vector<std::string> f = split(item, ':');
  if (f.size() < 2 || !parse_positive(f[0], &in->frame)) {
    *error = "input item '" + item + "': expected FRAME:WHAT";
    return false;
  }
  const std::string& what = f[1];
  in->a = in->b = 0;
  if (what == "key") {
    if (f.size() != 4 || !parse_int(f[2], &in->a) || in->a < 0 || in->a > 255 || (f[3] != "down" && f[3] != "up")) {
      *error = "input item '" + item + "': expected FRAME:key:VK:down|up";
      return false;
    }
    in->kind = f[3] == "down" ? AutomationInput::KEY_DOWN : AutomationInput::KEY_UP;
    return true;
  }
  if (what == "char") {
    // A single character stands for itself; a longer field is a character code.
    if (f.size() == 4 && f[2].empty() && f[3].empty()) {
      in->a = ':';
    } else if (f.size() != 3 || f[2].empty() || (f[2].size() > 1 && !parse_int(f[2], &in->a))) {
      *error = "input item '" + item + "': expected FRAME:char:C";
      return false;
    } else if (f[2].size() == 1) {
      in->a = (unsigned char)f[2][0];
    }
    in->kind = AutomationInput::CHAR;
    return true;
  }
  static const struct { const char* name; AutomationInput::Kind kind; } mouse[] = {
      {"lclick", AutomationInput::LCLICK}, {"rdown", AutomationInput::RDOWN},
      {"rup", AutomationInput::RUP},       {"move", AutomationInput::MOVE},
      {"ldown", AutomationInput::LDOWN},   {"lup", AutomationInput::LUP}};
  for (const auto& m : mouse) {
    if (what == m.name) {
      if (f.size() != 4 || !parse_coordinate(f[2], &in->a) || !parse_coordinate(f[3], &in->b)) {
        *error = "input item '" + item + "': expected FRAME:" + what + ":X:Y, X and Y from -32768 to 32767";
        return false;
      }
      in->kind = m.kind;
      return true;
    }
  }
  if ((what == "minimise" || what == "restore") && f.size() == 2) {
    in->kind = what == "minimise" ? AutomationInput::MINIMISE : AutomationInput::RESTORE;
    return true;
  }
  *error = "input item '" + item + "': unknown event";
  return false;
}

}  // namespace

bool automation_parse(const char* text, AutomationConfig* config, std::string* error) {
  *config = AutomationConfig();
  if (!text) return true;
  for (const std::string& item : split(text, ';')) {
    if (item.empty()) continue;
    size_t eq = item.find('=');
    if (eq == std::string::npos) {
      *error = "item '" + item + "' has no '='";
      return false;
    }
    std::string key = item.substr(0, eq);
    std::string value = item.substr(eq + 1);
    if (key == "fps") {
      if (!parse_positive(value, &config->fps) || config->fps > 100000) {
        *error = "fps must be a whole number from 1 to 100000";
        return false;
      }
    } else if (key == "dialog") {
      config->dialog.clear();
      for (const std::string& id : split(value, ',')) {
        int v;
        if (!parse_int(id, &v) || v < 0 || v > 65535) {
          *error = "dialog: '" + id + "' is not a control id";
          return false;
        }
        config->dialog.push_back(v);
      }
    } else if (key == "msgbox") {
      if (value != "yes" && value != "no" && value != "ok" && value != "cancel") {
        *error = "msgbox must be yes, no, ok or cancel";
        return false;
      }
      config->msgbox = value;
    } else if (key == "frames") {
      if (!parse_positive(value, &config->frames)) {
        *error = "frames must be a positive whole number";
        return false;
      }
    } else if (key == "shot") {
      for (const std::string& s : split(value, ',')) {
        size_t colon = s.find(':');
        AutomationShot shot;
        if (colon == std::string::npos || !parse_positive(s.substr(0, colon), &shot.frame) || colon + 1 >= s.size()) {
          *error = "shot: '" + s + "' is not FRAME:FILE.png";
          return false;
        }
        shot.path = s.substr(colon + 1);
        config->shots.push_back(shot);
      }
    } else if (key == "wav") {
      if (value.empty()) {
        *error = "wav needs a file name";
        return false;
      }
      config->wav = value;
    } else if (key == "input") {
      for (const std::string& s : split(value, ',')) {
        AutomationInput in;
        if (!parse_input(s, &in, error)) return false;
        config->inputs.push_back(in);
      }
    } else {
      *error = "unknown key '" + key + "'";
      return false;
    }
  }
  // A picture after the close would never be taken.
  for (const AutomationShot& shot : config->shots)
    if (config->frames > 0 && shot.frame > config->frames) {
      *error = "shot: frame " + std::to_string(shot.frame) + " comes after the last frame (frames=" +
               std::to_string(config->frames) + ")";
      return false;
    }
  // Injected events keep their written order within a frame.
  std::vector<AutomationInput>& v = config->inputs;
  for (size_t i = 1; i < v.size(); i++)
    for (size_t j = i; j > 0 && v[j - 1].frame > v[j].frame; j--) std::swap(v[j - 1], v[j]);
  return true;
}

namespace {
std::once_flag parsed_once;
AutomationConfig parsed;
bool enabled = false;

void parse_environment() {
  const char* text = std::getenv("REMAKE_AUTOMATION");
  enabled = text != nullptr;
  if (!enabled) return;
  automation_watch_failures();
  std::string error;
  if (!automation_parse(text, &parsed, &error)) {
    std::fprintf(stderr, "REMAKE_AUTOMATION: %s\n", error.c_str());
    std::exit(2);
  }
}
}  // namespace

bool automation_enabled() {
  std::call_once(parsed_once, parse_environment);
  return enabled;
}

const AutomationConfig& automation_config() {
  std::call_once(parsed_once, parse_environment);
  return parsed;
}
