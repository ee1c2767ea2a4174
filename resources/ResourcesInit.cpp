// The resource files are linked in through object libraries that qt_add_resources
// creates; this translation unit only gives the static library a body.
namespace kivo_resources_anchor {
int anchor = 0;
}
