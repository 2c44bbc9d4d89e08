object ZfdForm1: TZfdForm
  Caption = 'کالاهای جایگزین'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
