object ZfdForm1: TZfdForm
  Caption = 'خلاصه يك صورت مغايرت'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
