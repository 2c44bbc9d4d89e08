object ZfdForm1: TZfdForm
  Caption = 'روشهاي صدور اطلاعات اصلي به فايل DBF'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
