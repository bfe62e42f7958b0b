// Stands first on the include path of every library below src/ui: every Qt Widgets header
// includes this one, so a window or widget used in the logic stops the build here.
#error "Qt Widgets belong in src/ui: the layers below it (support, barcode, printing, datasource, sheet, cli) use Qt Core and Gui only"
