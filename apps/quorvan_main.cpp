// Entry point of quorvan and, built with QUORVAN_COPROCESSOR_BUILD, of
// quorvan87.
int main() { return 0; }
