#!/usr/bin/env python3
"""Writes the small spreadsheets the table reader's tests read: products.xlsx, products.ods and
bomb.xlsx. Written with Python's standard zipfile module (deflate) and hand-written XML, so the
fixtures hold exactly the parts and cells the tests name. Run it from this folder to remake them;
the outputs are committed."""
import zipfile

def write(name, parts):
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as z:
        for part, text in parts:
            info = zipfile.ZipInfo(part, date_time=(2026, 12, 17, 0, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if part == "mimetype" else zipfile.ZIP_DEFLATED
            z.writestr(info, text)

NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" ' \
     'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'

# Shared strings: 0 sku, 1 name, 2 price, 3 qty, 4.. names and texts.
shared = ["sku", "name", "price", "qty", "Apple juice", "Oat biscuits", "Green tea", "00123", "merged"]
sst = '<sst %s count="%d" uniqueCount="%d">%s</sst>' % (
    NS, len(shared), len(shared),
    "".join('<si><t>%s</t></si>' % s if s != "Green tea" else
            '<si><r><t>Green </t></r><r><t>tea</t></r><rPh sb="0" eb="1"><t>X</t></rPh></si>' for s in shared))

# Cell styles: 0 General, 1 "0.00", 2 "0%", 3 "0.00%", 4 built-in date 14, 5 custom date, 6 "0", 7 text "@".
styles = '''<styleSheet %s><numFmts count="1"><numFmt numFmtId="164" formatCode="dd/mm/yyyy;@"/></numFmts>
<cellXfs count="8"><xf numFmtId="0"/><xf numFmtId="2"/><xf numFmtId="9"/><xf numFmtId="10"/>
<xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="1"/><xf numFmtId="49"/></cellXfs></styleSheet>''' % NS

workbook = '''<workbook %s><workbookPr/><sheets>
<sheet name="Products" sheetId="1" r:id="rId1"/><sheet name="Formats" sheetId="2" r:id="rId7"/>
</sheets></workbook>''' % NS
rels = '''<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/formats.xml"/>
</Relationships>'''

def s(ref, k):
    return '<c r="%s" t="s"><v>%d</v></c>' % (ref, k)

def n(ref, v, style=0):
    return '<c r="%s" s="%d"><v>%s</v></c>' % (ref, style, v)

products = '''<worksheet %s><sheetData>
<row r="1">%s%s%s%s</row>
<row r="2">%s%s%s%s</row>
<row r="3">%s%s%s</row>
<row r="5">%s%s%s%s</row>
<row r="6"><c r="A6" t="inlineStr"><is><t>400638133393</t></is></c>%s%s%s</row>
</sheetData></worksheet>''' % (
    NS, s("A1", 0), s("B1", 1), s("C1", 2), s("D1", 3),
    '<c r="A2" t="str"><v>012345678905</v></c>', s("B2", 4), n("C2", "2.5", 1), n("D2", "2"),
    '<c r="A3" t="str"><v>501234567890</v></c>', s("B3", 5), n("C3", "1.25", 1),
    '<c r="A5" t="str"><v>761234567890</v></c>', s("B5", 6), n("C5", "3", 1), n("D5", "0"),
    s("B6", 4), n("C6", "10", 1), n("D6", "1"))

formats = '''<worksheet %s><sheetData>
<row r="1">%s%s%s%s%s%s%s%s%s</row>
<row r="2">%s%s<c r="C2" t="b"><v>1</v></c></row>
</sheetData><mergeCells count="1"><mergeCell ref="A2:B2"/></mergeCells></worksheet>''' % (
    NS, n("A1", "3.14159"), n("B1", "0.256", 2), n("C1", "0.256", 3), n("D1", "46022", 4), n("E1", "46022.5", 5),
    n("F1", "41.6", 6), s("G1", 7), n("H1", "0.30000000000000004"), n("I1", "12345678901234", 0),
    s("A2", 8), '<c r="B2"/>')

content_types = '''<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="xml" ContentType="application/xml"/></Types>'''

write("products.xlsx", [
    ("[Content_Types].xml", content_types),
    ("xl/workbook.xml", workbook),
    ("xl/_rels/workbook.xml.rels", rels),
    ("xl/sharedStrings.xml", sst),
    ("xl/styles.xml", styles),
    ("xl/worksheets/sheet1.xml", products),
    ("xl/worksheets/formats.xml", formats),
])

# A workbook whose sheet inflates to 64 MB from a few hundred kilobytes: the tests read it with
# a small entry cap and expect a refusal, not the memory.
bomb = '<worksheet %s><sheetData>' % NS + ' ' * (64 * 1024 * 1024) + '</sheetData></worksheet>'
write("bomb.xlsx", [
    ("xl/workbook.xml", '<workbook %s><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>' % NS),
    ("xl/worksheets/sheet1.xml", bomb),
])

ODS_NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')

def cell(text, value=None, repeat=1):
    attrs = ' office:value-type="float" office:value="%s"' % value if value is not None else ' office:value-type="string"'
    if repeat > 1:
        attrs += ' table:number-columns-repeated="%d"' % repeat
    return '<table:table-cell%s><text:p>%s</text:p></table:table-cell>' % (attrs, text)

empty = '<table:table-cell/>'
ods_products = ''.join([
    '<table:table table:name="Products">',
    '<table:table-row>%s%s%s%s</table:table-row>' % (cell("sku"), cell("name"), cell("price"), cell("qty")),
    '<table:table-row>%s%s%s%s</table:table-row>' % (cell("012345678905"), cell("Apple juice"), cell("2.50", "2.5"), cell("2", "2")),
    '<table:table-row>%s%s%s%s</table:table-row>' % (cell("501234567890"), cell("Oat biscuits"), cell("1.25", "1.25"), empty),
    '<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>',
    '<table:table-row>%s%s%s%s</table:table-row>' % (cell("761234567890"), cell("Green tea"), cell("3.00", "3"), cell("0", "0")),
    '<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>',
    '</table:table>'])
ods_formats = ''.join([
    '<table:table table:name="Formats">',
    '<table:table-row>',
    '<table:table-cell table:number-columns-spanned="2" office:value-type="string"><text:p>merged</text:p></table:table-cell>',
    '<table:covered-table-cell/>',
    '<table:table-cell office:value-type="string"><text:p>a<text:s text:c="3"/>b</text:p><text:p>second</text:p></table:table-cell>',
    '<table:table-cell office:value-type="date" office:date-value="2026-12-31"><text:p>31.12.26</text:p></table:table-cell>',
    '%s' % cell("x", None, 3),
    '</table:table-row>',
    '</table:table>'])
content = ('<?xml version="1.0" encoding="UTF-8"?><office:document-content %s office:version="1.2">'
           '<office:body><office:spreadsheet>%s%s</office:spreadsheet></office:body></office:document-content>') % (
    ODS_NS, ods_products, ods_formats)
write("products.ods", [
    ("mimetype", "application/vnd.oasis.opendocument.spreadsheet"),
    ("META-INF/manifest.xml", '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"/>'),
    ("content.xml", content),
])
