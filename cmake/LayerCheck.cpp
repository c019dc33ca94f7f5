// The program of a layer check: linked with every object of one layer and only the layers that
// layer may use, so that it links only while the layer reaches no other.
int main() { return 0; }
