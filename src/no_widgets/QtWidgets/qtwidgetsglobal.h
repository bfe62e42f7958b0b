// Stands first on the include path of every library below src/ui: every Qt Widgets header
// includes this one, so a window or widget used in the logic stops the build here.
#error "Qt Widgets belong in src/ui: every layer below it uses Qt Core and Gui only"
