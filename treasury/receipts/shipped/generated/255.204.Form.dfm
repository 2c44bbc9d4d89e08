object ZfdForm1: TZfdForm
  Caption = 'بررسي درستي عمليات مدارك دريافت و پرداخت'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
