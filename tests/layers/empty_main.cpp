// Linked with every object of one layer and nothing above it: the program
// builds only if no code of the layer calls a layer above.
int main() {
  return 0;
}
