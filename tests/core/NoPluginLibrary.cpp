// A shared library that registers no plug-in, for the loader's tests.
extern "C" int velmorNoPlugin() {
  return 0;
}
