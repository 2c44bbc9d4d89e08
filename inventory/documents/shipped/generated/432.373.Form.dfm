object ZfdForm1: TZfdForm
  Caption = 'خلاصه عمليات مجموعه كالا'
  ClientWidth = 660
  ClientHeight = 494
  XMLData = '<ZFD/>'
end
