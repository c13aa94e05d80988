#include <cstdio>
int main() { std::puts("moocafe " MOOCAFE_VERSION); }
