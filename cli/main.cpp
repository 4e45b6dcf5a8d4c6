#include <iostream>
#include <string>

#include "core/version.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--version") {
    std::cout << "varnel " << VARNEL_VERSION_TEXT << "\n";
    return 0;
  }
  std::cout << "usage: varnel --help | --version\n";
  return 0;
}
