// Placeholder so the layer builds before its first real file; delete when adding one.
namespace ostrilo {}
