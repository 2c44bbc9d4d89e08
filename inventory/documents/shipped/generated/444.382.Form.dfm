object ZfdForm1: TZfdForm
  Caption = 'خلاصه عمليات بچ'
  ClientWidth = 660
  ClientHeight = 575
  XMLData = '<ZFD/>'
end
