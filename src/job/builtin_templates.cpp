// The label products the program knows without any template database: the most common A4 and
// US Letter sheets, with the dimensions their makers publish, in the same XML form as every
// other template so that one reader serves them all.
#include "job/template_catalog.h"

namespace ostrilo {

// Returns a fixed catalogue of label sheets as one XML document held inside the program, so a
// catalogue exists without any file on disk. Each Template names the maker, the part number, the
// page size and a description. Its single Label-rectangle gives one label's width and height, and
// its Layout lays out an nx by ny grid of such labels; nx × ny matches the count in the
// description, as 3 × 8 = 24 for L7159. Every length carries its own unit, mm on the A4 sheets and
// in on the US Letter ones, so a reader must take the unit from each value rather than from the
// sheet.
QByteArray builtInTemplateXml()
{
    // QByteArrayLiteral builds the bytes at compile time, and the raw string lets the attribute
    // quotes stand without escapes. In a Layout, x0 and y0 place the first label and dx and dy
    // step to the next column and row. For L7159, 7.21 + 2 × 66.04 + 63.5 = 202.79 mm leaves 7.21
    // mm of the 210 mm A4 width, and 12.9 + 8 × 33.9 = 284.1 mm leaves 12.9 mm of the 297 mm
    // height. Where a sheet has one column or one row, the step along it is left out. The
    // Zweckform sheets start at x0 0 with dx equal to the width, so 3 × 70 mm fills the 210 mm
    // width edge to edge.
    return QByteArrayLiteral(R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Avery" part="L7159" size="A4" description="Address labels, 24 per sheet">
    <Label-rectangle id="0" width="63.5mm" height="33.9mm">
      <Layout nx="3" ny="8" x0="7.21mm" y0="12.9mm" dx="66.04mm" dy="33.9mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7160" size="A4" description="Address labels, 21 per sheet">
    <Label-rectangle id="0" width="63.5mm" height="38.1mm">
      <Layout nx="3" ny="7" x0="7.21mm" y0="15.15mm" dx="66.04mm" dy="38.1mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7161" size="A4" description="Address labels, 18 per sheet">
    <Label-rectangle id="0" width="63.5mm" height="46.6mm">
      <Layout nx="3" ny="6" x0="7.21mm" y0="8.7mm" dx="66.04mm" dy="46.6mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7162" size="A4" description="Address labels, 16 per sheet">
    <Label-rectangle id="0" width="99.1mm" height="33.9mm">
      <Layout nx="2" ny="8" x0="4.65mm" y0="12.9mm" dx="101.6mm" dy="33.9mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7163" size="A4" description="Parcel labels, 14 per sheet">
    <Label-rectangle id="0" width="99.1mm" height="38.1mm">
      <Layout nx="2" ny="7" x0="4.65mm" y0="15.15mm" dx="101.6mm" dy="38.1mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7165" size="A4" description="Parcel labels, 8 per sheet">
    <Label-rectangle id="0" width="99.1mm" height="67.7mm">
      <Layout nx="2" ny="4" x0="4.65mm" y0="13.1mm" dx="101.6mm" dy="67.7mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7166" size="A4" description="Parcel labels, 6 per sheet">
    <Label-rectangle id="0" width="99.1mm" height="93.1mm">
      <Layout nx="2" ny="3" x0="4.65mm" y0="8.85mm" dx="101.6mm" dy="93.1mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7167" size="A4" description="Shipping label, 1 per sheet">
    <Label-rectangle id="0" width="199.6mm" height="289.1mm">
      <Layout nx="1" ny="1" x0="5.2mm" y0="3.95mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7168" size="A4" description="Shipping labels, 2 per sheet">
    <Label-rectangle id="0" width="199.6mm" height="143.5mm">
      <Layout nx="1" ny="2" x0="5.2mm" y0="5mm" dy="143.5mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7173" size="A4" description="Shipping labels, 10 per sheet">
    <Label-rectangle id="0" width="99.1mm" height="57mm">
      <Layout nx="2" ny="5" x0="4.65mm" y0="6mm" dx="101.6mm" dy="57mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="L7651" size="A4" description="Mini labels, 65 per sheet">
    <Label-rectangle id="0" width="38.1mm" height="21.2mm">
      <Layout nx="5" ny="13" x0="4.67mm" y0="10.7mm" dx="40.64mm" dy="21.2mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery Zweckform" part="3475" size="A4" description="Universal labels, 24 per sheet">
    <Label-rectangle id="0" width="70mm" height="36mm">
      <Layout nx="3" ny="8" x0="0mm" y0="4.5mm" dx="70mm" dy="36mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery Zweckform" part="3474" size="A4" description="Universal labels, 24 per sheet">
    <Label-rectangle id="0" width="70mm" height="37mm">
      <Layout nx="3" ny="8" x0="0mm" y0="0.5mm" dx="70mm" dy="37mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery Zweckform" part="3424" size="A4" description="Universal labels, 12 per sheet">
    <Label-rectangle id="0" width="105mm" height="48mm">
      <Layout nx="2" ny="6" x0="0mm" y0="4.5mm" dx="105mm" dy="48mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery Zweckform" part="3427" size="A4" description="Universal labels, 8 per sheet">
    <Label-rectangle id="0" width="105mm" height="74mm">
      <Layout nx="2" ny="4" x0="0mm" y0="0.5mm" dx="105mm" dy="74mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5160" size="US-Letter" description="Address labels, 30 per sheet">
    <Label-rectangle id="0" width="2.625in" height="1in">
      <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5161" size="US-Letter" description="Address labels, 20 per sheet">
    <Label-rectangle id="0" width="4in" height="1in">
      <Layout nx="2" ny="10" x0="0.15625in" y0="0.5in" dx="4.1875in" dy="1in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5162" size="US-Letter" description="Address labels, 14 per sheet">
    <Label-rectangle id="0" width="4in" height="1.333in">
      <Layout nx="2" ny="7" x0="0.15625in" y0="0.8345in" dx="4.1875in" dy="1.333in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5163" size="US-Letter" description="Shipping labels, 10 per sheet">
    <Label-rectangle id="0" width="4in" height="2in">
      <Layout nx="2" ny="5" x0="0.15625in" y0="0.5in" dx="4.1875in" dy="2in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5164" size="US-Letter" description="Shipping labels, 6 per sheet">
    <Label-rectangle id="0" width="4in" height="3.333in">
      <Layout nx="2" ny="3" x0="0.15625in" y0="0.5005in" dx="4.1875in" dy="3.333in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5167" size="US-Letter" description="Return address labels, 80 per sheet">
    <Label-rectangle id="0" width="1.75in" height="0.5in">
      <Layout nx="4" ny="20" x0="0.3in" y0="0.5in" dx="2.05in" dy="0.5in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5168" size="US-Letter" description="Shipping labels, 4 per sheet">
    <Label-rectangle id="0" width="3.5in" height="5in">
      <Layout nx="2" ny="2" x0="0.5in" y0="0.5in" dx="4in" dy="5in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5165" size="US-Letter" description="Full-sheet label">
    <Label-rectangle id="0" width="8.5in" height="11in">
      <Layout nx="1" ny="1" x0="0in" y0="0in"/>
    </Label-rectangle>
  </Template>
</Glabels-templates>
)");
}

} // namespace ostrilo
