// patchrun: started by ferrow and sequor to prepare the PC. Ours needs no preparing.

int main() { return 0; }
