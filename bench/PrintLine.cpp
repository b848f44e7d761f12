// The floor for any C++ program that runs and exits: it only prints a line.

#include <iostream>

int main() {
  std::cout << "gaseos\n";
}
